/*
 * Checks the translations twice: as catalogues on disk and as answers of the running program. For
 * the first, lupdate gathers the texts from the sources afresh, and the template and each shipped
 * language are compared with them by context and English source. For the second, the program is
 * started with a wrong argument under different locale variables, and its error message shows
 * which language it chose. Both parts depend on the build's macros for the source directory,
 * lupdate and the executable.
 */
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <ostream>

namespace murivista::test {
namespace {

const QString kTranslations = QStringLiteral(MURIVISTA_SOURCE_DIR "/translations");

// Each text of a catalogue by its context and English source; null where it
// is not translated yet.
using Catalogue = QMap<QPair<QString, QString>, QString>;

// Reads the elements in the order a .ts file has them: a context's name, then for each message its
// source and its translation. `context` and `source` hold the last ones read, so a translation is
// filed under the right key.
Catalogue ReadCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    Catalogue catalogue;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        // readNext also moves past end tags and white space, which carry nothing here. A parse
        // error makes atEnd true, so the loop ends and hasError tells of it below.
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // A finished translation has no `type` attribute; one marked, for example, as
            // unfinished is stored as null even if it holds a text. Its key stays in the catalogue
            // all the same.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            // A later message with the same context and source replaces the earlier one.
            catalogue.insert({context, source}, finished ? text : QString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

// The texts the sources hold now, gathered as `update_translations` does.
Catalogue TextsOfTheSources(const QTemporaryDir& scratch) {
    const QString gathered = scratch.filePath(QStringLiteral("gathered.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The target is a new file in the scratch directory, so no entries of an older catalogue mix
    // with the gathered ones. Only the keys of the result are compared.
    lupdate.start(QStringLiteral(MURIVISTA_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                   QStringLiteral(MURIVISTA_SOURCE_DIR "/src"), QStringLiteral("-ts"), gathered});
    // lupdate reads the whole source tree, so it gets up to two minutes.
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    return ReadCatalogue(gathered);
}

// Gives a set, so a translation may change the order or repeat a placeholder: "%1 of %2" and "%2:
// %1" both give %1 and %2.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// A mnemonic is one '&' before a letter; "&&" is a plain ampersand.
qsizetype Mnemonics(QString text) {
    // The pairs go first so that they are not counted: "Cut && &Paste" becomes "Cut  &Paste" and
    // gives 1. The text is taken by value because remove changes it.
    return text.remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

std::string Describe(const QPair<QString, QString>& key) {
    return (key.first + QStringLiteral(": ") + key.second).toStdString();
}

TEST(TranslationTest, EveryShippedLanguageTranslatesEveryTextOfTheSources) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const Catalogue sources = TextsOfTheSources(scratch);
    ASSERT_FALSE(sources.isEmpty());
    const Catalogue tmpl = ReadCatalogue(kTranslations + QStringLiteral("/murivista.ts"));
    // Compared in both directions: this loop finds texts the template lacks, the next one those it
    // still holds although the sources dropped them.
    for (auto text = sources.cbegin(); text != sources.cend(); ++text) {
        EXPECT_TRUE(tmpl.contains(text.key())) << "not in the template: " << Describe(text.key());
    }
    for (auto text = tmpl.cbegin(); text != tmpl.cend(); ++text) {
        EXPECT_TRUE(sources.contains(text.key()))
            << "gone from the sources: " << Describe(text.key());
    }

    for (const char* language : {"de", "es"}) {
        SCOPED_TRACE(language);
        const Catalogue shipped = ReadCatalogue(
            kTranslations + QStringLiteral("/murivista_%1.ts").arg(QLatin1String(language)));
        for (auto text = sources.cbegin(); text != sources.cend(); ++text) {
            // value() gives a null string for a key that is not there, so a missing entry and an
            // unfinished one fail alike.
            const QString translation = shipped.value(text.key());
            // The first untranslated text ends the test, while wrong placeholders or mnemonics are
            // reported for each text.
            ASSERT_FALSE(translation.isEmpty()) << "untranslated: " << Describe(text.key());
            const QString& english = text.key().second;
            EXPECT_EQ(Placeholders(translation), Placeholders(english)) << Describe(text.key());
            EXPECT_EQ(Mnemonics(translation), Mnemonics(english)) << Describe(text.key());
        }
    }
}

struct LanguageCase {
    const char* name;
    QMap<QString, QString> environment;
    const char* unknownArgument; // the program's answer to a wrong argument
};

// GoogleTest finds this by its name and the argument's namespace, and uses it when it prints a
// parameter.
void PrintTo(const LanguageCase& language, std::ostream* out) {
    *out << language.name;
}

class LanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageTest, TheProgramAnswersInTheLanguageOfItsEnvironment) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Variables inherited from the tester's own session could outrank the ones a case sets, so
    // they are removed first.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (auto variable = GetParam().environment.cbegin(); variable != GetParam().environment.cend();
         ++variable) {
        environment.insert(variable.key(), variable.value());
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    // A wrong argument makes the program print a translated text and end by itself, with exit code
    // 2.
    process.start(QStringLiteral(MURIVISTA_EXECUTABLE), {QStringLiteral("--no-such-option")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    // Only the beginning is compared, so further output may follow the first line.
    EXPECT_TRUE(error.startsWith(QStringLiteral("murivista: %1: --no-such-option\n")
                                     .arg(QString::fromUtf8(GetParam().unknownArgument))))
        << error.toStdString();
}

// Each case pins one rule of the choice. LANGUAGE "es:de" wins over a German LANG and gives
// Spanish; LC_MESSAGES wins over LANG, and "de_AT" is served by the German catalogue; French,
// which is not among the shipped languages, falls back to English. The case names become part of
// the test names, where GoogleTest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageTest,
    testing::Values(LanguageCase{"German",
                                 {{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}},
                                 "unbekanntes Argument"},
                    LanguageCase{"Spanish",
                                 {{QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8")}},
                                 "argumento desconocido"},
                    LanguageCase{"LanguageListFirst",
                                 {{QStringLiteral("LANGUAGE"), QStringLiteral("es:de")},
                                  {QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}},
                                 "argumento desconocido"},
                    LanguageCase{"MessagesOverLang",
                                 {{QStringLiteral("LC_MESSAGES"), QStringLiteral("de_AT.UTF-8")},
                                  {QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8")}},
                                 "unbekanntes Argument"},
                    LanguageCase{"NotShipped",
                                 {{QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8")}},
                                 "unknown argument"},
                    LanguageCase{"Plain",
                                 {{QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}},
                                 "unknown argument"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

} // namespace
} // namespace murivista::test
