// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_io.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <array>

namespace artgen {

namespace {

// Encodes painted pictures as file bytes and writes them to disk. write_picture() takes one of
// three routes: an icon built by hand when Qt cannot write one, a PNG of stored data when asked,
// or Qt's own writer fed by stored_image(). Each route finishes the bytes in memory before the
// target is opened. The icon's numbers go low byte first and the PNG's high byte first, hence the
// two sets of helpers.
void put16(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

void put32_big(QByteArray& b, quint32 v) {
    for (int i = 3; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// The table holds the remainder for each byte value, so the loop handles a byte per step instead
// of a bit. Starting from all ones and inverting the end is part of PNG's checksum; the four
// letters IEND alone give AE426082.
quint32 crc32_of(const QByteArray& bytes) {
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<quint8>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The length counts the data alone while the checksum covers type and data, so the two are joined
// first. Empty data still makes a chunk of 12 bytes.
void put_chunk(QByteArray& png, const char* type, const QByteArray& data) {
    put32_big(png, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    png.append(typed);
    put32_big(png, crc32_of(typed));
}

bool qt_writes_ico() {
    static const bool has = QImageWriter::supportedImageFormats().contains("ico");
    return has;
}

} // namespace

QByteArray ico_bytes(const QImage& source) {
    // The pixels are read as QRgb below, which needs 32 bits each and colours not multiplied by
    // alpha.
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // Mask rows hold one bit a pixel, padded to whole groups of four bytes: 48 pixels need 6 bytes
    // and take 8.
    const int mask_stride = ((w + 31) / 32) * 4;
    QByteArray dib;
    put32(dib, 40);
    put32(dib, quint32(w));
    put32(dib, quint32(2 * h)); // colour rows and mask rows
    put16(dib, 1);
    put16(dib, 32);
    put32(dib, 0);
    // For a 32 x 32 icon this is 4096 bytes of colour and 128 of mask, 4224 together.
    put32(dib, quint32(w * h * 4 + mask_stride * h));
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    // Rows run from the bottom up, in the colours and in the mask alike.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            dib.append(char(qBlue(line[x])));
            dib.append(char(qGreen(line[x])));
            dib.append(char(qRed(line[x])));
            dib.append(char(qAlpha(line[x])));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        QByteArray row(mask_stride, '\0');
        // A set bit marks a see-through pixel, and the leftmost pixel is the highest bit: x = 10
        // sets 0x20 in byte 1.
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        dib.append(row);
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, 1); // one image
    // The size has one byte, in which 256 is written as 0.
    out.append(char(w >= 256 ? 0 : w));
    out.append(char(h >= 256 ? 0 : h));
    out.append(char(0));
    out.append(char(0));
    put16(out, 1);
    put16(out, 32);
    put32(out, quint32(dib.size()));
    // The image data starts at byte 22, after the 6-byte header and the single 16-byte entry.
    put32(out, 6 + 16);
    out.append(dib);
    return out;
}

QImage stored_image(const Picture& pic) {
    switch (pic.format) {
    case Format::Bmp:
        return pic.image.convertToFormat(QImage::Format_RGB32);
    // Kept in the pixel format it was painted in, since converting to 32 bits would change what
    // Qt's BMP writer stores.
    case Format::Bmp16:
        return pic.image;
    case Format::Png:
    case Format::Ico:
        return pic.image.convertToFormat(QImage::Format_ARGB32);
    }
    return pic.image;
}

QByteArray stored_png_bytes(const QImage& source) {
    // Opaque pictures as red, green and blue, which Qt reads into the format it shows at once.
    const bool alpha = source.hasAlphaChannel();
    const QImage img =
        source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int w = img.width(), h = img.height();
    // Counted without the padding QImage adds to a scan line: 5 opaque pixels are 15 bytes here
    // but 16 in memory.
    const qsizetype row_bytes = qsizetype(w) * (alpha ? 4 : 3);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put32_big(header, quint32(w));
    put32_big(header, quint32(h));
    header.append(char(8));             // bits a sample
    header.append(char(alpha ? 6 : 2)); // red, green, blue (and alpha)
    header.append(3, char(0));          // deflate, adaptive filters, no interlace
    put_chunk(png, "IHDR", header);
    QByteArray rows;
    // The extra byte in each row is its filter type.
    rows.reserve(qsizetype(h) * (1 + row_bytes));
    for (int y = 0; y < h; ++y) {
        rows.append(char(0)); // no filter
        rows.append(reinterpret_cast<const char*>(img.constScanLine(y)), row_bytes);
    }
    // qCompress at level 0 writes a zlib stream of stored blocks after a length of its own.
    put_chunk(png, "IDAT", qCompress(rows, 0).mid(4));
    put_chunk(png, "IEND", QByteArray());
    return png;
}

bool write_picture(const Picture& pic, const QString& path, bool stored_png) {
    QByteArray bytes;
    if (pic.format == Format::Ico && !qt_writes_ico()) {
        bytes = ico_bytes(pic.image);
    } else if (pic.format == Format::Png && stored_png) {
        bytes = stored_png_bytes(pic.image);
    } else {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        const char* fmt = pic.format == Format::Png   ? "PNG"
                          : pic.format == Format::Ico ? "ICO"
                                                      : "BMP";
        // A failed encoding returns before the target path is touched.
        if (!stored_image(pic).save(&buf, fmt))
            return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A failed write is remembered by QSaveFile and makes commit() return false, and the file
    // already at the path then stays as it was.
    f.write(bytes);
    return f.commit();
}

} // namespace artgen
