// SPDX-License-Identifier: GPL-3.0-or-later
#include "l10n/data_units.h"

#include <QRegularExpression>

#include <algorithm>

namespace l10n {

namespace {

// One element of a unit's tag in the file's text.
struct Span {
    // The offsets count characters in the exact text that was searched and are useless once it
    // changes. For a p element at the very start holding "Hi" they are 0, 3, 5 and 9.
    QString tag;
    qsizetype open_start = 0, content_start = 0, content_end = 0, close_end = 0;
    int line = 0;
};

// Lines count from 1. The text before the offset is copied and scanned on every call.
int line_at(const QString& text, qsizetype at) {
    return int(text.left(at).count(QLatin1Char('\n'))) + 1;
}

// The innermost elements of those tags (without attributes matching skip), in the file's order.
std::vector<Span> element_spans(const QString& text, const QStringList& tags,
                                const QString& skip_attribute = QString()) {
    const QString names = tags.join(QLatin1Char('|'));
    // After the name there must be white space or the closing bracket, so p does not match pre and
    // li does not match link. Matching is case-sensitive.
    const QRegularExpression open(QStringLiteral("<(%1)(\\s[^>]*)?>").arg(names));
    std::vector<Span> spans;
    for (auto it = open.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // This is a plain search in the attribute text; an empty skip_attribute turns it off.
        if (!skip_attribute.isEmpty() && m.captured(2).contains(skip_attribute))
            continue;
        const QString tag = m.captured(1);
        const QRegularExpression same(QStringLiteral("<(/?)%1(\\s[^>]*)?>").arg(tag));
        // The opening tag already found counts as 1. For a list item nested in another the depth
        // goes 1, 2, 1, 0, so the outer item ends at its own closing tag and not at the inner one.
        int depth = 1;
        qsizetype at = m.capturedEnd();
        for (auto inner = same.globalMatch(text, at); inner.hasNext();) {
            const auto n = inner.next();
            depth += n.captured(1).isEmpty() ? 1 : -1;
            if (depth == 0) {
                // Reached only when the closing tag is found; an element that is never closed
                // yields no span.
                spans.push_back({tag, m.capturedStart(), m.capturedEnd(), n.capturedStart(),
                                 n.capturedEnd(), line_at(text, m.capturedStart())});
                break;
            }
        }
    }
    // A unit that holds others (a list item around a paragraph) is theirs to translate.
    std::vector<Span> innermost;
    // Compares each span with all the others and keeps the order. In well-formed text the
    // remaining spans do not overlap, which the replacing from the end relies on.
    for (const Span& s : spans) {
        const bool holds = std::any_of(spans.begin(), spans.end(), [&](const Span& o) {
            return &o != &s && o.open_start >= s.content_start && o.close_end <= s.content_end;
        });
        if (!holds)
            innermost.push_back(s);
    }
    return innermost;
}

// Both extraction and translation get their text here, so the lookup matches however the source is
// wrapped. Line breaks and runs of spaces become one space, while inline tags stay.
QString unit_text(const QString& text, const Span& s) {
    return text.mid(s.content_start, s.content_end - s.content_start).simplified();
}

// Only text with a word in it is worth translating: "20" or "1-18, 19-36" reads the same.
bool has_words(const QString& unit) {
    // Tags and named entities go first, since their own letters would otherwise make a bare number
    // in bold look like text.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-zA-Z]+;"));
    const QString plain = QString(unit).remove(markup);
    return std::any_of(plain.begin(), plain.end(), [](QChar c) { return c.isLetter(); });
}

// Extraction and translation share this list; a tag added here takes effect in both.
const QStringList& help_tags() {
    static const QStringList tags = {
        QStringLiteral("title"), QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
        QStringLiteral("p"),     QStringLiteral("li"), QStringLiteral("th"), QStringLiteral("td")};
    return tags;
}

const QStringList& appstream_tags() {
    static const QStringList tags = {QStringLiteral("name"), QStringLiteral("summary"),
                                     QStringLiteral("p"), QStringLiteral("li"),
                                     QStringLiteral("caption")};
    return tags;
}

// Elements carrying this attribute are already translations and must not be taken as source text.
const QString kLangAttribute = QStringLiteral("xml:lang");

// The spans must come from this same text. Repeated texts are not merged: each occurrence gives
// its own message with its own line.
std::vector<Message> units_of(const QString& text, const std::vector<Span>& spans,
                              const QString& context, const QString& file) {
    std::vector<Message> units;
    for (const Span& s : spans) {
        const QString unit = unit_text(text, s);
        if (has_words(unit))
            units.push_back({context, unit, {}, {}, false, false, {{file, s.line}}});
    }
    return units;
}

// The keys of a desktop entry a player reads.
bool translatable_key(const QString& key) {
    // The comparison is exact, so a key that already names a language, such as Name[de], is not
    // taken as source.
    return key == QLatin1String("Name") || key == QLatin1String("GenericName") ||
           key == QLatin1String("Comment") || key == QLatin1String("Keywords");
}

struct EntryLine {
    QString group, key, value;
};

// The translatable key of a desktop entry's line; an empty key for any other line.
EntryLine entry_line(const QString& line, QString* group) {
    // A header updates the caller's group, which applies to the lines after it. Lines must
    // therefore be passed in file order, already trimmed.
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
        *group = line.mid(1, line.size() - 2);
        return {};
    }
    // Only the first equals sign separates, so Comment=a=b has the value "a=b". A line with none,
    // or with nothing before it, is no entry.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0 || line.startsWith(QLatin1Char('#')))
        return {};
    const QString key = line.left(eq).trimmed();
    if (!translatable_key(key))
        return {};
    return {*group, key, line.mid(eq + 1).trimmed()};
}

// This comment, for example "Desktop Entry: Name", is part of the lookup in
// localized_desktop_entry, so new wording must reach the translation files too.
QString desktop_comment(const EntryLine& e) {
    QString comment = e.group + QStringLiteral(": ") + e.key;
    if (e.key == QLatin1String("Keywords"))
        comment += QStringLiteral(" (search words, each followed by a semicolon)");
    return comment;
}

} // namespace

std::vector<Message> help_units(const QString& html, const QString& file) {
    return units_of(html, element_spans(html, help_tags()), kHelpContext, file);
}

std::vector<Message> appstream_units(const QString& xml, const QString& file) {
    return units_of(xml, element_spans(xml, appstream_tags(), kLangAttribute), kAppStreamContext,
                    file);
}

std::vector<Message> desktop_units(const QString& entry, const QString& file) {
    std::vector<Message> units;
    QString group;
    const QStringList lines = entry.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const EntryLine e = entry_line(lines[i].trimmed(), &group);
        if (!e.key.isEmpty() && has_words(e.value))
            units.push_back(
                {kDesktopContext, e.value, desktop_comment(e), {}, false, false, {{file, i + 1}}});
    }
    return units;
}

QString translated_help(const QString& html, const TsFile& ts, const QString& language) {
    QString out = html;
    const std::vector<Span> spans = element_spans(html, help_tags());
    // From the end, so that the places still to replace stay where they were.
    for (auto s = spans.rbegin(); s != spans.rend(); ++s) {
        // The unit is read from the untouched html, not from out. Without a translation the
        // original stays; otherwise the translation replaces the whole content as it is, so it
        // must bring its own inline markup.
        const std::optional<QString> t = ts.translation(kHelpContext, unit_text(html, *s));
        if (t)
            out.replace(s->content_start, s->content_end - s->content_start, *t);
    }
    static const QRegularExpression html_tag(QStringLiteral("<html(\\s[^>]*)?>"));
    static const QRegularExpression head_tag(QStringLiteral("<head(\\s[^>]*)?>"));
    // The match runs on out, because the replacements have shifted the offsets found in html.
    if (const auto head = head_tag.match(out); head.hasMatch())
        out.insert(head.capturedEnd(),
                   QStringLiteral("\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                  "charset=utf-8\">"));
    // The 5 is the length of the opening bracket plus "html", which puts the new attribute before
    // any existing ones. A root that already states a language is left alone.
    if (const auto root = html_tag.match(out);
        root.hasMatch() && !root.captured(1).contains(QStringLiteral("lang=")))
        out.insert(root.capturedStart() + 5, QStringLiteral(" lang=\"%1\"").arg(language));
    return out;
}

QString localized_desktop_entry(const QString& entry, const Translations& languages) {
    QStringList out;
    QString group;
    for (const QString& line : entry.split(QLatin1Char('\n'))) {
        // The source line is kept as it was, and its translations follow directly, in the order of
        // languages.
        out << line;
        const EntryLine e = entry_line(line.trimmed(), &group);
        if (e.key.isEmpty())
            continue;
        for (const auto& [language, ts] : languages) {
            std::optional<QString> t = ts.translation(kDesktopContext, e.value, desktop_comment(e));
            if (!t)
                continue;
            // A list's every word ends with a semicolon, whatever the translator left.
            if (e.key == QLatin1String("Keywords") && !t->endsWith(QLatin1Char(';')))
                *t += QLatin1Char(';');
            // Name in language de becomes Name[de]=. All three values go into one arg() call, so a
            // percent sign in a translation is not taken for a placeholder.
            out << QStringLiteral("%1[%2]=%3").arg(e.key, language, *t);
        }
    }
    // Splitting kept the empty last part, so joining restores a final line break.
    return out.join(QLatin1Char('\n'));
}

QString localized_appstream(const QString& xml, const Translations& languages) {
    QString out = xml;
    const std::vector<Span> spans = element_spans(xml, appstream_tags(), kLangAttribute);
    for (auto s = spans.rbegin(); s != spans.rend(); ++s) {
        const QString unit = unit_text(xml, *s);
        // On the first line the search gives -1, and adding 1 correctly turns that into offset 0.
        const qsizetype line_start = xml.lastIndexOf(QLatin1Char('\n'), s->open_start) + 1;
        // Whatever stands before the element on its line is reused as indentation only if it is
        // blank; otherwise the added element starts at the margin.
        const QString indent = xml.mid(line_start, s->open_start - line_start);
        QString added;
        for (const auto& [language, ts] : languages)
            if (const std::optional<QString> t = ts.translation(kAppStreamContext, unit))
                added +=
                    QStringLiteral("\n%1<%2 xml:lang=\"%3\">%4</%2>")
                        .arg(indent.trimmed().isEmpty() ? indent : QString(), s->tag, language, *t);
        // All languages are collected first and inserted once after the original element. Going
        // backwards keeps the earlier offsets valid, and an empty string changes nothing.
        out.insert(s->close_end, added);
    }
    return out;
}

} // namespace l10n
