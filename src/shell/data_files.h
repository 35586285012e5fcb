// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <future>

namespace jkv {

// Every data file is found in the data directory without regard to letter case: "bigCheer.wav"
// and "bigcheer.wav" are one file. An installed game looks first in the player's folder for that
// file (the settings folder for the settings file, the pictures folder for every other) and
// writes only there.

// The path of the data file of that name: the existing file whose name matches it ignoring case,
// or, when there is none, the data directory followed by the name as given.
QString data_file(const QString& name);
// The path the program writes the data file of that name to: in the player's folder for an
// installed game, never the installed data directory.
QString written_data_file(const QString& name);

// The help and the spoken cues come in other languages too, each in a folder of the data
// directory named by its language's code ("de/casino.html", "fr/bj1.wav").

// The code of the language the data files are read in: the default locale's ("de"), which the
// program sets to the language it speaks; "en" for English and the C locale.
QString data_language();
// The data file of that name in the data language's folder (folder and file found without regard
// to letter case); "" when the language is English or its folder has no such file.
QString language_data_file(const QString& name);
// The data file of that name in the data language, or the English one (data_file) when the
// language has none.
QString data_file_in_language(const QString& name);

// The existing file of dir (ending in a separator) whose name matches name ignoring case; ""
// when there is none.
QString find_in_folder(const QString& dir, const QString& name);

// Replaces the file at path with the bytes, atomically: either the whole new file is there
// afterwards or the old one is untouched. A link is followed to what it leads to, and only an
// ordinary file there is replaced; a link to nothing, a device, a FIFO or a folder is left as it
// is. On failure returns false and says why, naming the path, in *error.
bool replace_file_atomically(const QString& path, const QByteArray& bytes, QString* error);
// The same for the data file of that name, whatever the case of its existing name.
bool write_data_file(const QString& name, const QByteArray& bytes, QString* error);

// Reads at most max_bytes of the file at path into *bytes, when it is an ordinary file (a link to
// one is followed). Anything else (a FIFO, a device, a folder) is not opened and is an error,
// said in *error, as is a file that cannot be opened.
bool read_ordinary_file(const QString& path, qint64 max_bytes, QByteArray* bytes, QString* error);

// Removes what interrupted atomic writes of the data file of that name left: ordinary files named
// as the name followed by "." and six letters or digits. Returns how many were removed.
int remove_stale_temporary_files(const QString& name);

// Pictures come at 1x (the file of the name) and at 2x and 3x beside it, named as Qt names them:
// "Cards@2x.png" beside "Cards.bmp".

// How many device pixels a pixel of a 1x picture covers: the table size times the screens'
// device pixel ratio.
double picture_density();
// The name of the variant of a picture at factor 2 or 3 ("Cards@2x.png"); the name itself at 1.
QString picture_variant_name(const QString& name, int factor);
// The data picture for drawing at the density: the variant that matches it (a larger one being
// drawn smaller) when it is there, is exactly factor times the 1x file's size and no older than
// it (a player may have replaced the 1x file), otherwise the 1x file. Its device pixel ratio is
// set so that its device-independent size is the 1x picture's size times table_scale(). A null
// image when no file of the name can be read.
QImage load_data_picture(const QString& name);
QImage load_data_picture(const QString& name, double density);
// The tables' pictures print their words in English. A language's folder may hold the same words
// in its language as small pictures, listed in its "inscriptions.idx" a line each: "picture
// overlay left top width height", the area in twips of the 1x picture, each overlay beside its
// @2x and @3x variants. The picture (read from a file of that factor) with the data language's
// overlays drawn over it when every one of them is there at that factor, in the size of its area;
// otherwise the picture as it is.
QImage with_language_inscriptions(const QString& name, QImage picture, int factor);
// Starts reading the pictures at today's density, each on a thread of its own, for the window
// being built to take through load_data_picture(name); what it has not taken by the next turn
// of the event loop is let go.
void read_pictures_ahead(const QStringList& names);
// The data picture for today's density, read on a thread of its own (or already being read
// ahead) for the caller to take when it first needs it.
std::shared_future<QImage> load_data_picture_later(const QString& name);
// Lets go of the pictures a table that is gone left behind: Qt's pixmap cache, the pictures
// read ahead and not taken, and the freed memory the allocator keeps, given back to the system.
void release_picture_memory();
// A picture file read in the format its extension names, or, when that format does not read it, in
// the one its contents show; a null image when unreadable. Its size without decoding it (invalid
// when unreadable).
QImage read_picture_file(const QString& path);
QSize picture_file_size(const QString& path);
// The factor of the file a loaded picture came from (1, 2 or 3).
int picture_factor(const QImage& picture);

// Painted stand-ins for missing pictures: an image of size pixels at 100 % with density device
// pixels to each (a painter on it works in 100 % pixels), and that image made ready to show at the
// table size.
QImage density_canvas(QSize size, double density);
QImage shown_at_table_size(QImage painted);

// Saves a picture as a data file in the format its name's extension gives, atomically.
bool save_data_picture(const QString& name, const QImage& picture, QString* error);

} // namespace jkv
