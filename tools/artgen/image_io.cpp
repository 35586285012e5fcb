#include "image_io.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

namespace artgen {

namespace {

void put16(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

bool qt_writes_ico() {
    static const bool has = QImageWriter::supportedImageFormats().contains("ico");
    return has;
}

} // namespace

QByteArray ico_bytes(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const int mask_stride = ((w + 31) / 32) * 4;
    QByteArray dib;
    put32(dib, 40);
    put32(dib, quint32(w));
    put32(dib, quint32(2 * h)); // colour rows and mask rows
    put16(dib, 1);
    put16(dib, 32);
    put32(dib, 0);
    put32(dib, quint32(w * h * 4 + mask_stride * h));
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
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
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        dib.append(row);
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, 1); // one image
    out.append(char(w >= 256 ? 0 : w));
    out.append(char(h >= 256 ? 0 : h));
    out.append(char(0));
    out.append(char(0));
    put16(out, 1);
    put16(out, 32);
    put32(out, quint32(dib.size()));
    put32(out, 6 + 16);
    out.append(dib);
    return out;
}

QImage stored_image(const Picture& pic) {
    switch (pic.format) {
    case Format::Bmp:
        return pic.image.convertToFormat(QImage::Format_RGB32);
    case Format::Bmp16:
        return pic.image;
    case Format::Png:
    case Format::Ico:
        return pic.image.convertToFormat(QImage::Format_ARGB32);
    }
    return pic.image;
}

bool write_picture(const Picture& pic, const QString& path, int png_quality) {
    QByteArray bytes;
    if (pic.format == Format::Ico && !qt_writes_ico()) {
        bytes = ico_bytes(pic.image);
    } else {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        const char* fmt = pic.format == Format::Png   ? "PNG"
                          : pic.format == Format::Ico ? "ICO"
                                                      : "BMP";
        if (!stored_image(pic).save(&buf, fmt, pic.format == Format::Png ? png_quality : -1))
            return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    return f.commit();
}

} // namespace artgen
