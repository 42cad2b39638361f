/*
 * Checks how a name typed for a new picture becomes a path and a format number, and that the file
 * dialog's filter agrees with the same table of extensions. NameNewImage splits the name into
 * directory, base name and extension, and either picks the format or refuses the name for having
 * too many full stops. These are plain functions, so the tests need neither a window nor files.
 */
#include "window/core/NewImageName.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace murivista;

TEST(NewImageName, TheExtensionChoosesTheFormatAndIsUpperCased) {
    struct Case {
        const char* chosen;
        const char* path; // empty: the name is refused
        int format;
    };
    // A missing, blank or unknown extension falls back to JPG and 10. Spellings that share a
    // format keep their own extension: jpeg stays JPEG with 10, tiff stays TIFF with 3. A second
    // full stop in the file's name is refused even when the last part is a known extension.
    const Case cases[] = {
        {"/pics/sunset.jpg", "/pics/sunset.JPG", 10},
        {"/pics/sunset", "/pics/sunset.JPG", 10},
        {"/pics/sunset.xyz", "/pics/sunset.JPG", 10},
        {"/pics/sunset.", "/pics/sunset.JPG", 10},
        {"/pics/sunset.   ", "/pics/sunset.JPG", 10},
        {"/pics/sunset.jpeg", "/pics/sunset.JPEG", 10},
        {"/pics/sunset.png", "/pics/sunset.PNG", 75},
        {"/pics/sunset.Bmp", "/pics/sunset.BMP", 6},
        {"/pics/sunset.tif", "/pics/sunset.TIF", 3},
        {"/pics/sunset.tiff", "/pics/sunset.TIFF", 3},
        {"/pics/sunset.jtif", "/pics/sunset.JTIF", 11},
        {"/pics/sunset.tga", "/pics/sunset.TGA", 4},
        {"/pics/sunset.pcx", "/pics/sunset.PCX", 1},
        {"/pics/sunset.wmf", "/pics/sunset.WMF", 15},
        {"/pics/sunset.psd", "/pics/sunset.PSD", 76},
        {"/pics/sunset.ras", "/pics/sunset.RAS", 55},
        {"/pics/sunset.pct", "/pics/sunset.PCT", 56},
        {"/pics/sunset.mac", "/pics/sunset.MAC", 51},
        {"/pics/sunset.img", "/pics/sunset.IMG", 52},
        {"/pics/sunset.cmp", "/pics/sunset.CMP", 5},
        {"/pics/sunset.fpx", "/pics/sunset.FPX", 80},
        {"/pics/sunset.eps", "/pics/sunset.EPS", 16},
        {"/pics/sunset.wpg", "/pics/sunset.WPG", 54},
        {"/pics/sunset.msp", "/pics/sunset.MSP", 53},
        {"/pics/sun.set.png", "", 0},
        {"/pics/a.b.c", "", 0},
        // Spaces around the name and the extension are not kept.
        {"  /pics/sunset . png  ", "/pics/sunset.PNG", 75},
        // A full stop in a directory's name is no full stop of the file's.
        {"/my.pics/sunset", "/my.pics/sunset.JPG", 10},
    };
    for (const Case& c : cases) {
        const NewImageName name = NameNewImage(QString::fromLatin1(c.chosen));
        // For a refused name only the flag counts; its path and format are not looked at.
        if (*c.path == '\0') {
            EXPECT_TRUE(name.tooManyFullStops) << c.chosen;
            continue;
        }
        EXPECT_FALSE(name.tooManyFullStops) << c.chosen;
        EXPECT_EQ(name.Path().toStdString(), c.path) << c.chosen;
        EXPECT_EQ(name.format, c.format) << c.chosen;
    }
}

TEST(NewImageName, TheFileNameIsWhatTheLibraryWillCallThePicture) {
    const NewImageName name = NameNewImage(QStringLiteral("/pics/beach.png"));
    // The directory keeps its final slash and the base name has no extension, so the parts can be
    // joined as they are.
    EXPECT_EQ(name.directory, QStringLiteral("/pics/"));
    EXPECT_EQ(name.baseName, QStringLiteral("beach"));
    EXPECT_EQ(name.FileName(), QStringLiteral("beach.PNG"));
}

TEST(NewImageFilter, OffersEveryFormatWithJfifSecond) {
    const QStringList parts = NewImageFilter().split(QLatin1Char('|'));
    // Splitting 19 pairs gives 38 parts, and the final bar adds an empty one: 39, an odd number.
    ASSERT_EQ(parts.size() % 2, 1) << "pairs of description and patterns, then the final bar";
    EXPECT_TRUE(parts.last().isEmpty());
    ASSERT_EQ(parts.size() / 2, 19);
    EXPECT_EQ(parts[0], QStringLiteral("All Supported Images"));
    // The entry number counts from 1 while the parts count from 0: entry 2 has its description at
    // index 2 and its patterns at index 3.
    EXPECT_EQ(parts[2 * (kNewImageFilterEntry - 1)], QStringLiteral("JFIF (*.JPG)"));
    EXPECT_EQ(parts[2 * (kNewImageFilterEntry - 1) + 1], QStringLiteral("*.jpg"));
    // Every pattern of every entry names an extension the table writes.
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        for (const QString& pattern : parts[i].split(QLatin1Char(';'))) {
            // Drops the "*." in front, so "*.jpg" is looked up as JPG.
            const QString extension = pattern.mid(2).toUpper();
            EXPECT_TRUE(NewImageFormat(extension).has_value()) << pattern.toStdString();
        }
    }
}
