#pragma once

#include <QString>
#include <QtGlobal>

namespace murivista {

// Format codes of the imaging control, as GetFileInfo reports them and Save
// takes them. The classic numbering is kept because stored choices and the
// callers' tables (the wallpaper's 6, the GIF test on 2, the new-image save
// table) rely on it; formats that numbering never had get codes from 200 up.
//
// clang-format off
// code  format                          read by             written by
//    1  ZSoft PCX                       ImageMagick         ImageMagick
//    2  GIF (frames are pages)          libvips             libvips
//    3  TIFF (pages)                    libvips             libvips
//    4  Truevision TGA                  ImageMagick         own encoder (24-bit, TGA 2.0)
//    5  LEAD CMP                        -                   - (proprietary: Save fails)
//    6  Windows bitmap                  Qt                  own encoder (1, 4, 8, 24 bits)
//   10  JPEG (JFIF)                     libvips             libvips
//   11  JPEG-compressed TIFF (JTIF)     libvips             libvips
//   15  Windows metafile                ImageMagick         own encoder (one bitmap record)
//   16  Encapsulated PostScript         -                   ImageMagick (Level 3; no PostScript reader is allowed here)
//   51  MacPaint                        ImageMagick         own encoder (1-bit, 576 x 720)
//   52  GEM IMG (one plane)             own decoder         own encoder (1-bit)
//   53  Microsoft Paint                 -                   - (no library here writes it: Save fails)
//   54  WordPerfect graphics            ImageMagick         - (no library here writes it: Save fails)
//   55  Sun raster                      ImageMagick         ImageMagick
//   56  Macintosh PICT                  ImageMagick         ImageMagick
//   75  PNG                             libvips             libvips
//   76  Photoshop PSD                   ImageMagick         ImageMagick
//   80  FlashPix                        -                   - (no library here writes it: Save fails)
//  200  WebP                            libvips             libvips
//  201  HEIF / HEIC                     libvips             -
//  202  AVIF                            libvips             -
//  203  JPEG XL                         libvips             -
//  204  Windows icon (ICO, CUR)         ImageMagick         -
//  205  SVG                             libvips             -
//  206  JPEG 2000                       libvips             -
//  207  Portable anymap (PBM/PGM/PPM)   libvips             -
//  220  AVI video (frames are pages)    FFmpeg              -
//  221  other video (frames are pages)  FFmpeg              -
//  250  any other picture libvips or ImageMagick reads      -
// ImageMagick writes pictures up to 16384 pixels a side and 128 megapixels
// (the system's policy); larger ones are refused with kErrorBadArgument.
// clang-format on
namespace format {
constexpr qint16 Pcx = 1;
constexpr qint16 Gif = 2;
constexpr qint16 Tiff = 3;
constexpr qint16 Tga = 4;
constexpr qint16 LeadCmp = 5;
constexpr qint16 Bmp = 6;
constexpr qint16 Jfif = 10;
constexpr qint16 Jtif = 11;
constexpr qint16 Wmf = 15;
constexpr qint16 Eps = 16;
constexpr qint16 MacPaint = 51;
constexpr qint16 GemImg = 52;
constexpr qint16 MsPaint = 53;
constexpr qint16 Wpg = 54;
constexpr qint16 SunRaster = 55;
constexpr qint16 Pict = 56;
constexpr qint16 Png = 75;
constexpr qint16 Psd = 76;
constexpr qint16 FlashPix = 80;
constexpr qint16 WebP = 200;
constexpr qint16 Heif = 201;
constexpr qint16 Avif = 202;
constexpr qint16 JpegXl = 203;
constexpr qint16 Icon = 204;
constexpr qint16 Svg = 205;
constexpr qint16 Jpeg2000 = 206;
constexpr qint16 Pnm = 207;
constexpr qint16 AviVideo = 220;
constexpr qint16 OtherVideo = 221;
constexpr qint16 OtherPicture = 250;
} // namespace format

// A short name for messages ("PCX", "Windows bitmap", ...); empty for an
// unknown code.
QString FormatName(qint16 code);

} // namespace murivista
