// Runs a fuzz target once over each file named, or each file of each
// directory named, without libFuzzer: the seeds run with the tests.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

QStringList FilesOf(const QString& argument) {
    const QFileInfo info(argument);
    if (!info.isDir()) {
        return {argument};
    }
    QStringList files;
    const QDir directory(argument);
    for (const QString& name : directory.entryList(QDir::Files, QDir::Name)) {
        files.append(directory.filePath(name));
    }
    return files;
}

} // namespace

int main(int argc, char* argv[]) {
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        for (const QString& path : FilesOf(QString::fromLocal8Bit(argv[i]))) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                   size_t(bytes.size()));
            ++inputs;
        }
    }
    std::printf("%d inputs\n", inputs);
    return inputs > 0 ? 0 : 1;
}
