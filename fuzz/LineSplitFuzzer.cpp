// The text loader's line splitting and the box's lines against a plain model
// of the reading rules: LF and CR LF end a line, every other CR is dropped,
// a Ctrl-Z ends the text, and the end of the file ends the last line. The
// input follows a first line long enough that its bytes reach across the
// edge of the box's first storage block (and of the loader's reads), at a
// place the input's first byte chooses.
#include "CodePages.h"
#include "LoadTextFile.h"
#include "TStrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> ModelLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < bytes.size() && bytes[i] != 26) {
        std::string line;
        while (i < bytes.size() && bytes[i] != 26) {
            const char byte = bytes[i++];
            if (byte == '\n')
                break;
            if (byte == '\r') {
                if (i < bytes.size() && bytes[i] == '\n') {
                    ++i;
                    break;
                }
                continue;
            }
            line += byte;
        }
        lines.push_back(line);
    }
    return lines;
}

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path
        = QDir::temp().filePath(QStringLiteral("capitol-line-split-%1.txt").arg(QCoreApplication::applicationPid()));
    const std::string input(reinterpret_cast<const char*>(data), size);
    static const std::string fullLead(std::size_t(TStrings::BlockBytes), 'p');
    const std::string_view lead(fullLead.data(), fullLead.size() - 1 - (size > 0 ? data[0] : 0));
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
          && file.write(lead.data(), qint64(lead.size())) == qint64(lead.size()) && file.write("\n", 1) == 1
          && file.write(input.data(), qint64(size)) == qint64(size));
    file.close();

    TStrings lines([] {});
    lines.SetCodePage(CodePage::Windows1252);
    ReadTextFile(path, lines);
    // The lead is a line of its own, its end enough to check; the input's
    // lines follow it.
    const std::vector<std::string> model = ModelLines(input);
    Check(lines.Count() == int(model.size()) + 1);
    Check(lines.Length(0) == qsizetype(lead.size()) && lines.Part(0, lines.Length(0) - 2, 2) == QStringLiteral("pp"));
    for (int i = 1; i < lines.Count(); ++i) {
        const std::string& line = model[std::size_t(i - 1)];
        Check(lines.Length(i) == qsizetype(line.size()));
        Check(lines[i] == DecodeCodePage(QByteArrayView(line.data(), qsizetype(line.size())), CodePage::Windows1252));
        const qsizetype from = qsizetype(line.size() / 3);
        Check(lines.Part(i, from, 2) == lines[i].mid(from, 2));
    }
    return 0;
}
