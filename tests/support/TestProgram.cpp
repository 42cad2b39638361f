/*
 * Builds a Program in a temporary home on test doubles, and supplies the files and messages its
 * tests compare with. The doubles record what the program asks of them, and some answer from
 * values the test has set, so a test sets those up, drives the program and then reads the public
 * fields. Files go in and out as raw bytes, so that line ends and encodings are checked exactly.
 */
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace murivista::test {

void CountingPump::DoEvents() {
    ++calls;
    if (onCall) {
        onCall(calls);
    }
}

// Seeds only the fallback generator; draws still queued come first, unchanged.
void ScriptedRandom::Randomize(qint64 seed) {
    ++randomizeCalls;
    fallback_.Randomize(seed);
}

// Queued values leave in the order they were added. The counter covers both sources, so a test can
// tell how many draws were made after the queue ran out.
float ScriptedRandom::Rnd() {
    ++draws;
    if (draws_.empty()) {
        return fallback_.Rnd();
    }
    const float r = draws_.front();
    draws_.pop_front();
    return r;
}

void RecordingTimer::SetInterval(int milliseconds) {
    interval = milliseconds;
    history.append(milliseconds);
}

void RecordingDesktop::SetRegistryString(const QString& root, const QString& subkey,
                                         const QString& valueName, const QString& text) {
    writes.append({root, subkey, valueName, text});
}

// The call is recorded before the hook runs, so the hook already finds it in `calls`, and can
// still change `result` before it is returned.
int RecordingDesktop::SystemParametersInfo(int action, int parameter, const QString& path,
                                           int flags) {
    calls.append({action, parameter, path, flags});
    if (onCall) {
        onCall();
    }
    return result;
}

// The program is declared last in the class, so the home and the doubles exist before it is built
// and outlive it on destruction.
TestProgram::TestProgram()
    : program_(HomeDirectory(home_.path()),
               Services{prompter, pump, clock, random, timer, end, desktop, screen, sound}) {}

TestProgram::~TestProgram() {
    EXPECT_TRUE(prompter.AllAnswered()) << "a scripted prompt was never shown";
}

QString TestProgram::HomeFile(const QString& name) const {
    return QDir(home_.path()).filePath(name);
}

// An existing file is replaced, not appended to.
QString TestProgram::WriteHomeFile(const QString& name, const QByteArray& bytes) {
    const QString path = HomeFile(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

// A missing file reads as empty, just as an empty one does; HomeFileExists tells them apart.
QByteArray TestProgram::ReadHomeFile(const QString& name) const {
    QFile file(HomeFile(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

bool TestProgram::HomeFileExists(const QString& name) const {
    return QFileInfo::exists(HomeFile(name));
}

QString TestProgram::MakePictureFile(const QString& name) {
    return WriteHomeFile(QStringLiteral("pictures/") + name, QByteArray());
}

// The lines "a" and "b" give "a\r\nb\r\n"; no lines give no bytes.
QByteArray CrLfLines(std::initializer_list<const char*> lines) {
    QByteArray bytes;
    for (const char* line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

Message NoPicturesMessage() {
    return {QStringLiteral("There Are No Pictures In The Database To Switch Between."),
            QStringLiteral("Error"), MessageIcon::Critical, MessageButtons::Ok};
}

Message DroppedPicturesMessage() {
    return {QStringLiteral("Some pictures have been removed due to an error whilst loading. "
                           "This could be caused by the file or folder in which it is contained "
                           "being moved or deleted. This problem could also be caused if the "
                           "file has been corrupted by another application."),
            QStringLiteral("Error Loading File "), MessageIcon::Information, MessageButtons::Ok};
}

Message ThumbnailLimitMessage() {
    return {QStringLiteral("You do not have enough free system resources to load in more than "
                           "400 thumbnail images, thumbnails have been disabled."),
            QStringLiteral("Not enough free resources"), MessageIcon::Critical, MessageButtons::Ok};
}

Message FatalErrorMessage() {
    return {QStringLiteral("A fatal error has occured. This could be due to the program crashing "
                           "last time it was run. Attempting to recover. Please rerun this "
                           "program"),
            QStringLiteral("Fatal Error"), MessageIcon::Critical, MessageButtons::Ok};
}

} // namespace murivista::test
