// Settings files of any content: read, one key written, written out and read back. The text
// written out reads back as the same text; every key that could be read before reads the same
// afterwards, except the one written; the written key reads back as the value it was given
// (a plain value exactly); and the file read back holds what the object held in memory.
//
// Input: the file's bytes, then the section, key and value to write.
#include "FuzzSupport.h"

#include "shared_dialogs/data/Ini.h"
#include "common/data/Text.h"

#include <QFile>

#include <utility>
#include <vector>

namespace {

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    REQUIRE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size(), path);
}

bool Same(const QString &a, const QString &b) { return CompareTextNoCase(Trim(a), Trim(b)) == 0; }

// The (section, key) names that stand in the text, in order; which of them can be read is up to
// the reader.
std::vector<std::pair<QString, QString>> NamedKeys(const QString &text)
{
    std::vector<std::pair<QString, QString>> keys;
    QString section;
    bool inSection = false;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        const QString t = Trim(line);
        if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'))) {
            section = t.mid(1, t.indexOf(QLatin1Char(']')) - 1);
            inSection = true;
        } else if (inSection && t.indexOf(QLatin1Char('=')) > 0) {
            keys.emplace_back(section, t.left(t.indexOf(QLatin1Char('='))));
        }
    }
    return keys;
}

// A name or value as a window could write it: one line of Windows-1252 text.
QString OneLine(const QString &s)
{
    QString t = FromCp1252(ToCp1252(s));
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::vector<char> raw = in.ConsumeBytes<char>(in.ConsumeIntegralInRange<std::size_t>(0, 4096));
    const QString path = ScratchFolder() + QStringLiteral("Numerazione.ini");
    WriteBytes(path, QByteArray(raw.data(), qsizetype(raw.size())));

    IniFile ini(path);
    const QString text = ini.text();
    const auto keys = NamedKeys(text);
    std::vector<QString> before;
    for (const auto &[section, key] : keys)
        before.push_back(ini.readString(section, key, QStringLiteral("\x01")));

    // Written out unchanged and read back: the same text.
    ini.save();
    REQUIRE(IniFile(path).text() == text, Shown(text));

    // Section names hold no "]"; key names no "=", and neither a section nor a comment mark first.
    QString section = OneLine(ConsumeText(in, 40)).remove(QLatin1Char(']'));
    QString key = OneLine(ConsumeText(in, 40)).remove(QLatin1Char('='));
    if (Trim(key).isEmpty() || Trim(key).startsWith(QLatin1Char('[')) || Trim(key).startsWith(QLatin1Char(';')))
        key.prepend(QLatin1Char('k'));
    const QString value = OneLine(ConsumeText(in, 80));
    ini.writeString(section, key, value);
    const QString written = ini.readString(section, key, QStringLiteral("\x01"));
    const bool plain = Trim(value) == value && !value.startsWith(QLatin1Char('"')) && !value.startsWith(QLatin1Char('\''));
    if (plain)
        REQUIRE(written == value, Shown(section) + QLatin1Char(' ') + Shown(key) + QStringLiteral(" = ") + Shown(value)
                                      + QStringLiteral(" reads ") + Shown(written));
    ini.save();

    const IniFile back(path);
    REQUIRE(back.text() == ini.text(), Shown(ini.text()));
    REQUIRE(back.readString(section, key, QStringLiteral("\x01")) == written, Shown(section) + QLatin1Char(' ') + Shown(key));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto &[s, k] = keys[i];
        if (Same(s, section) && Same(k, key))
            continue;
        REQUIRE(back.readString(s, k, QStringLiteral("\x01")) == before[i],
                Shown(s) + QLatin1Char(' ') + Shown(k) + QStringLiteral(" after writing ") + Shown(section) + QLatin1Char(' ')
                    + Shown(key));
    }
    return 0;
}
