#pragma once

#include "support/TestProgram.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace murivista::test {

// A picture of one colour in the test's home.
inline QString WritePicture(TestProgram& t, const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = t.MakePictureFile(name);
    EXPECT_TRUE(image.save(path));
    return path;
}

// A later time of writing, as a file copied over the picture would have.
inline void Touch(const QString& path) {
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) +
                                               std::chrono::seconds(2));
}

} // namespace murivista::test
