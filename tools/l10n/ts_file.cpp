// SPDX-License-Identifier: GPL-3.0-or-later
#include "l10n/ts_file.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <map>
#include <tuple>

namespace l10n {

namespace {
using Key = std::tuple<QString, QString, QString>;
// What makes two messages the same. Locations are left out, so a unit that moves keeps its
// translation, while one whose English text changes counts as new.
Key key_of(const Message& m) {
    return {m.context, m.source, m.comment};
}
} // namespace

// The first message that matches and has not vanished decides, even when it is unfinished: the
// search does not go on to a later duplicate. A finished message with an empty translation counts
// as having none.
std::optional<QString> TsFile::translation(const QString& context, const QString& source,
                                           const QString& comment) const {
    for (const Message& m : messages)
        if (!m.vanished && m.context == context && m.source == source && m.comment == comment)
            return m.finished && !m.translation.isEmpty() ? std::optional(m.translation)
                                                          : std::nullopt;
    return std::nullopt;
}

std::optional<TsFile> parse_ts(const QByteArray& bytes, QString* error) {
    QXmlStreamReader xml(bytes);
    TsFile ts;
    bool seen_ts = false;
    QString context;
    // Points into ts.messages, whose elements may move when it grows, so it is set again after
    // each push_back and is null outside a message element.
    Message* message = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // readElementText() consumes the end tag of the element it reads, so the ends of
            // source, comment and translation do not show up here. Clearing the pointer lets the
            // next context's name be taken.
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                message = nullptr;
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            seen_ts = true;
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name") && !message) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // The message gets the context name read last, so the name element has to come before
            // the messages, as ts_bytes writes it.
            ts.messages.push_back(Message{context, {}, {}, {}, false, false, {}});
            message = &ts.messages.back();
        } else if (message && name == QLatin1String("location")) {
            const auto a = xml.attributes();
            message->locations.push_back({a.value(QLatin1String("filename")).toString(),
                                          a.value(QLatin1String("line")).toInt()});
        } else if (message && name == QLatin1String("source")) {
            message->source = xml.readElementText();
        } else if (message && name == QLatin1String("comment")) {
            message->comment = xml.readElementText();
        } else if (message && name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message->vanished =
                type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            // No type means finished. "unfinished" leaves both flags false, and so does a message
            // without a translation element.
            message->finished = type.isEmpty();
            message->translation = xml.readElementText();
        }
    }
    // A file cut off midway is an error too, and the messages read up to there are dropped rather
    // than returned as if they were all.
    if (xml.hasError() || !seen_ts) {
        if (error)
            *error =
                xml.hasError()
                    ? QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString())
                    : QStringLiteral("no TS element");
        return std::nullopt;
    }
    return ts;
}

std::optional<TsFile> read_ts(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    return parse_ts(f.readAll(), error);
}

// The same TsFile gives the same bytes each time, which lets the caller compare them with the file
// on disk and leave an unchanged one alone.
QByteArray ts_bytes(const TsFile& ts) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), ts.language);
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    // Contexts in the order they first appear, each written once.
    QStringList contexts;
    // Messages of one context need not be adjacent: refreshed() puts vanished ones at the very
    // end, so a vanished help message can follow the felt ones. Grouping by context brings them
    // together again.
    for (const Message& m : ts.messages)
        if (!contexts.contains(m.context))
            contexts << m.context;
    for (const QString& context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context);
        for (const Message& m : ts.messages) {
            if (m.context != context)
                continue;
            xml.writeStartElement(QStringLiteral("message"));
            for (const Location& at : m.locations) {
                xml.writeEmptyElement(QStringLiteral("location"));
                xml.writeAttribute(QStringLiteral("filename"), at.file);
                xml.writeAttribute(QStringLiteral("line"), QString::number(at.line));
            }
            xml.writeTextElement(QStringLiteral("source"), m.source);
            if (!m.comment.isEmpty())
                xml.writeTextElement(QStringLiteral("comment"), m.comment);
            xml.writeStartElement(QStringLiteral("translation"));
            // The type attribute holds one value and vanished comes first, so the finished flag of
            // a vanished message is not stored and reads back as false.
            if (m.vanished)
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("vanished"));
            else if (!m.finished)
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
            xml.writeCharacters(m.translation);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Example: before has A and C translated and B untranslated, and A and D are found now. The result
// is A with its translation, D unfinished and C vanished; B is dropped.
TsFile refreshed(const TsFile& before, const std::vector<Message>& found) {
    // Holds pointers into before.messages, which does not change here. If a key occurs twice,
    // emplace keeps the first.
    std::map<Key, const Message*> old;
    for (const Message& m : before.messages)
        old.emplace(key_of(m), &m);
    TsFile after{before.language, {}};
    // Holds indices rather than pointers, because after.messages still grows and may move its
    // elements.
    std::map<Key, size_t> placed;
    for (const Message& f : found) {
        const Key key = key_of(f);
        if (const auto at = placed.find(key); at != placed.end()) {
            // The same text again: one message with both places.
            auto& locations = after.messages[at->second].locations;
            locations.insert(locations.end(), f.locations.begin(), f.locations.end());
            continue;
        }
        // Context, text, comment and locations come from the unit found now; translation and state
        // come only from the old .ts, whatever the found message carries.
        Message m = f;
        m.translation.clear();
        m.finished = false;
        m.vanished = false;
        if (const auto it = old.find(key); it != old.end()) {
            m.translation = it->second->translation;
            // A vanished message was read with finished false, so when its unit returns, having a
            // text is what makes it finished again.
            m.finished = it->second->finished || (it->second->vanished && !m.translation.isEmpty());
        }
        // The size before the push_back is the index the new message gets.
        placed.emplace(key, after.messages.size());
        after.messages.push_back(std::move(m));
    }
    for (const Message& m : before.messages) {
        // Messages that had vanished earlier pass through here as well, so their translations
        // survive each further refresh until the unit comes back.
        if (placed.count(key_of(m)) || m.translation.isEmpty())
            continue;
        Message gone = m;
        gone.vanished = true;
        gone.locations.clear();
        after.messages.push_back(std::move(gone));
    }
    return after;
}

} // namespace l10n
