/*
 * Decides which texts can stand as a line of the library file and words the refusal for those that
 * cannot. FitsLibraryFile is the gate; PrintableText makes a refused text fit to show, and
 * ReportUnkeepableName gives the reason. HasForbiddenNameCharacter is a separate test that looks
 * at single characters.
 */
#include "library/LibraryText.h"

#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace murivista {

namespace {

bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

bool RoundTripsSystemEncoding(const QString& text) {
    QStringEncoder encode(QStringEncoder::System);
    const QByteArray bytes = encode(text);
    if (encode.hasError()) {
        return false;
    }
    // Stateless makes the decoder report a sequence cut off at the end as an error; comparing the
    // texts catches a character replaced without one.
    QStringDecoder decode(QStringDecoder::System, QStringConverter::Flag::Stateless);
    const QString back = decode(bytes);
    // File names go through the file system's encoding as well.
    return !decode.hasError() && back == text && QFile::decodeName(QFile::encodeName(text)) == text;
}

} // namespace

bool FitsLibraryFile(const QString& text) {
    return std::none_of(text.begin(), text.end(), IsControl) && RoundTripsSystemEncoding(text);
}

QString PrintableText(const QString& text) {
    QString shown = text;
    std::replace_if(shown.begin(), shown.end(), IsControl, QLatin1Char('?'));
    return shown;
}

// The reason is joined on with a colon, so `refusal` comes without a full stop and with its name
// already made printable.
void ReportUnkeepableName(Prompter& prompter, const QString& refusal) {
    ShowMessage(prompter,
                refusal + QStringLiteral(": its name holds a line break, a tab, another control "
                                         "character or bytes the system's character set cannot "
                                         "read, and the library file cannot keep such a name."),
                QCoreApplication::translate("LibraryText", "Error"), MessageIcon::Critical);
}

// A space and letters outside ASCII pass: "Été" is allowed, while "Room 2" is refused for its
// digit.
bool HasForbiddenNameCharacter(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        const char16_t code = c.unicode();
        const bool asciiPunctuationOrDigit =
            code >= 33 && code <= 126 &&
            !((code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z'));
        return asciiPunctuationOrDigit || code == 0x00A3 || code == 0x00AC;
    });
}

} // namespace murivista
