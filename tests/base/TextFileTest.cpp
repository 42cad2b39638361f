/*
 * Checks the line reader and line writer for text files against exact bytes on disk. The reader
 * side covers both kinds of line end, the end of the file and characters cut off in the middle.
 * The writer side collects lines, saves them in one go and tells whether the same lines would be
 * read again. Several tests send the writer's file back through the reader, so the two must agree
 * on line ends and encoding.
 */
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace murivista;

namespace {

// Writes the bytes untouched; the file is flushed and closed when the QFile goes out of scope. The
// name is the same on each call, so a second call in one directory replaces what the first path
// holds.
QString WriteBytes(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = QDir(dir.path()).filePath(QStringLiteral("file.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QStringList ReadAll(const QString& path) {
    std::optional<TextFileReader> reader = TextFileReader::Open(path);
    EXPECT_TRUE(reader.has_value());
    QStringList lines;
    // Only a missing value ends the loop. A blank line is a present but empty string, so it is
    // kept in the list.
    while (std::optional<QString> line = reader->ReadLine()) {
        lines.append(*line);
    }
    return lines;
}

} // namespace

TEST(TextFileReader, AcceptsCrLfAndBareLfAndAMissingFinalLineEnd) {
    QTemporaryDir dir;
    const QStringList expected = {QStringLiteral("one"), QString(), QStringLiteral(" two "),
                                  QStringLiteral("three")};
    EXPECT_EQ(ReadAll(WriteBytes(dir, "one\r\n\r\n two \nthree")), expected);
    EXPECT_EQ(ReadAll(WriteBytes(dir, "one\r\n\r\n two \r\nthree\r\n")), expected);
}

TEST(TextFileReader, EndIsReachedAfterTheLastLine) {
    QTemporaryDir dir;
    std::optional<TextFileReader> reader = TextFileReader::Open(WriteBytes(dir, "a\r\n"));
    ASSERT_TRUE(reader);
    EXPECT_FALSE(reader->AtEnd());
    EXPECT_EQ(reader->ReadLine(), QStringLiteral("a"));
    EXPECT_TRUE(reader->AtEnd());
    EXPECT_EQ(reader->ReadLine(), std::nullopt);

    std::optional<TextFileReader> empty = TextFileReader::Open(WriteBytes(dir, ""));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->AtEnd());
}

TEST(TextFileReader, MissingFileCannotBeOpened) {
    QTemporaryDir dir;
    EXPECT_FALSE(TextFileReader::Open(QDir(dir.path()).filePath(QStringLiteral("none"))));
}

TEST(TextFileWriter, WritesCrLfInTheSystemEncodingAndReplacesTheFile) {
    QTemporaryDir dir;
    // The old content is longer than the new, so any of it left behind the new text would show in
    // the byte comparison.
    const QString path = WriteBytes(dir, "old content that is longer than the new one");
    TextFileWriter writer;
    writer.WriteLine(QStringLiteral("Fêtes"));
    writer.WriteLine(QString());
    ASSERT_TRUE(writer.SaveTo(path).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("F\xC3\xAAtes\r\n\r\n"));
    EXPECT_EQ(ReadAll(path), (QStringList{QStringLiteral("Fêtes"), QString()}));
}

TEST(TextFileWriter, TellsWhetherItsLinesReadBackAsWritten) {
    // Many lines, mixing ASCII and other characters, well past the room
    // reserved first.
    QStringList many;
    for (int i = 0; i < 5000; ++i) {
        // Every third line ends in a carriage return of its own, which is stored before the CR LF.
        // The reader must therefore strip one carriage return and no more.
        many << (i % 3 == 0 ? QStringLiteral("Fêtes %1 \r").arg(i)
                            : QStringLiteral("/p/%1.jpg").arg(i));
    }
    // The line "b\nc" comes back as two lines, and a lone surrogate has no UTF-8 form, so neither
    // list can be read back as it was given.
    const struct {
        const char* name;
        QStringList lines;
        bool readsBack;
    } cases[] = {
        {"many lines", many, true},
        {"a line feed inside a line", {QStringLiteral("a"), QStringLiteral("b\nc")}, false},
        {"a lone surrogate", {QString(QChar(0xD800))}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("lines"));
        TextFileWriter writer;
        writer.Reserve(64);
        for (const QString& line : c.lines) {
            writer.WriteLine(line);
        }
        ASSERT_TRUE(writer.SaveTo(path).ok);
        EXPECT_EQ(writer.ReadsBackAsWritten(), c.readsBack);
        // Holds the writer's own answer against a real reading of the file, so the two cannot
        // drift apart.
        EXPECT_EQ(ReadAll(path) == c.lines, c.readsBack);
    }
}

TEST(TextFileWriter, ReportsAFileThatCannotBeWritten) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("taken"));
    // A directory in the file's place makes the save fail even for root, whom permission bits
    // would not stop.
    ASSERT_TRUE(QDir().mkdir(path));
    TextFileWriter writer;
    writer.WriteLine(QStringLiteral("x"));
    const SaveResult result = writer.SaveTo(path);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(TextFileReader, AFileEndingInsideACharacterReadsAsIfTheLineWereEnded) {
    QTemporaryDir dir;
    const QString replacement(QChar::ReplacementCharacter);
    EXPECT_EQ(ReadAll(WriteBytes(dir, "\xC5")), QStringList{replacement});
    // The tails are one byte of a two-byte character, two of a three-byte one and three of a
    // four-byte one. The properly ended file is read first and serves as the reference for the cut
    // one.
    for (const QByteArray tail : {"\xC5", "\xE2\x82", "\xF0\x9F\x98"}) {
        const QStringList ended = ReadAll(WriteBytes(dir, "one\r\ntwo" + tail + "\r\n"));
        ASSERT_EQ(ended.size(), 2);
        EXPECT_TRUE(ended[1].startsWith(QStringLiteral("two") + replacement));
        EXPECT_EQ(ReadAll(WriteBytes(dir, "one\r\ntwo" + tail)), ended) << tail.toHex().constData();
    }
}
