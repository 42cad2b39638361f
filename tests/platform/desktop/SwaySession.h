#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

namespace murivista::test {

// A headless sway of its own with one output per size, HEADLESS-1 first,
// side by side, or one output per place in sway's layout; a portrait one is
// a landscape mode turned a quarter. sway refuses to run as root: then it, and
// every client started through Run, runs as "nobody" in a directory that user owns.
class SwaySession {
public:
    explicit SwaySession(const QVector<QSize>& outputs);
    explicit SwaySession(const QVector<QRect>& outputs);
    ~SwaySession();

    // Empty until sway listens on its IPC socket.
    const QString& Socket() const { return socket_; }
    // What sway said, for a failure's message.
    QString Log() const;
    // The session's own directory, where its clients may write.
    QString File(const QString& name) const { return directory_.filePath(name); }

    // Runs a client of the session to its end; false when it fails.
    bool Run(const QString& program, const QStringList& arguments) const;
    // What grim captures of one output; null when it cannot.
    QImage Capture(const QString& output) const;

private:
    QProcessEnvironment Environment() const;
    QStringList AsSessionUser(const QString& program, const QStringList& arguments) const;

    QTemporaryDir directory_;
    QProcess sway_;
    QString socket_;
    QString display_;
};

} // namespace murivista::test
