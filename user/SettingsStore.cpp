#include "user/SettingsStore.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/strconv.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>

#include <map>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <set>

namespace
{
bool IsKeyCharacter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

bool HasControlCharacter(const wxString& text)
{
    for (wxUniChar c : text)
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return true;
    return false;
}

// A value the toolkit's parser reads back unchanged: a backslash escapes the next
// character, so one at the very end escapes nothing; a quoted value is closed.
bool IsReadableValue(const wxString& value)
{
    size_t backslashes = 0;
    for (size_t i = value.length(); i > 0 && value[i - 1] == '\\'; --i)
        ++backslashes;
    if (backslashes % 2 == 1)
        return false;
    if (value.StartsWith(wxS("\"")) && (value.length() < 2 || !value.EndsWith(wxS("\""))))
        return false;
    return true;
}

// "[name]", as the toolkit writes it: brackets inside the name and other special characters
// are escaped with a backslash; nested groups are separated by "/".
bool ReadGroupHeader(const wxString& line, wxString& name)
{
    if (!line.StartsWith(wxS("[")) || !line.EndsWith(wxS("]")) || line.length() < 3)
        return false;
    name = line.Mid(1, line.length() - 2);
    for (size_t i = 0; i < name.length(); ++i)
    {
        if (name[i] == '\\')
        {
            if (++i == name.length())
                return false;
        }
        else if (name[i] == '[' || name[i] == ']')
            return false;
    }
    return true;
}

// The group a header names as the toolkit resolves it: escapes undone, then the path's
// "." and ".." parts applied and empty parts dropped; lower case, as it compares names.
// "[\\a/b]", "[a/./b]" and "[A/b]" all name one group. Empty for the root.
wxString ResolvedGroup(const wxString& name)
{
    wxString unescaped;
    for (size_t i = 0; i < name.length(); ++i)
    {
        if (name[i] == '\\' && i + 1 < name.length())
            ++i;
        unescaped += name[i];
    }
    std::vector<wxString> parts;
    wxStringTokenizer tokens(unescaped, "/", wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
    {
        const wxString part = tokens.GetNextToken();
        if (part == wxS(".."))
        {
            if (!parts.empty())
                parts.pop_back();
        }
        else if (part != wxS("."))
            parts.push_back(part.Lower());
    }
    wxString path;
    for (const wxString& part : parts)
        path << wxS('/') << part;
    return path;
}

// The toolkit's UTF-8 reader lets through what its writer refuses (and asserts on): code
// points above U+10FFFF and encoded surrogate halves. A line holding one is junk.
bool IsUnicodeScalarText(const wxString& text)
{
    for (wxUniChar c : text)
    {
        const wxUint32 value = c.GetValue();
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
    }
    return true;
}

// Splits the bytes into lines, each converted on its own so that one line of junk does not
// take the others with it.
std::vector<std::pair<bool, wxString>> DecodeLines(const std::string& bytes)
{
    std::vector<std::pair<bool, wxString>> lines;
    // A UTF-16 file (with its byte-order mark) is converted as a whole.
    if (bytes.size() >= 2 &&
        ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
    {
        const bool little = bytes[0] == '\xFF';
        const std::string body = bytes.substr(2, (bytes.size() - 2) / 2 * 2);
        wxString text;
        if (little)
            text = wxString(body.data(), wxMBConvUTF16LE(), body.size());
        else
            text = wxString(body.data(), wxMBConvUTF16BE(), body.size());
        wxString line;
        for (wxUniChar c : text)
        {
            if (c == '\n')
            {
                lines.emplace_back(true, line);
                line.clear();
            }
            else if (c != '\r')
                line += c;
        }
        if (!line.empty() || (text.empty() && body.size() > 0))
            lines.emplace_back(!text.empty() || body.empty(), line);
        if (!IsUnicodeScalarText(text))
            for (auto& decodedLine : lines)
                decodedLine.first = decodedLine.first && IsUnicodeScalarText(decodedLine.second);
        return lines;
    }
    size_t start = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (start < bytes.size())
    {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        size_t length = end - start;
        if (length > 0 && bytes[start + length - 1] == '\r')
            --length;
        const std::string raw = bytes.substr(start, length);
        const wxString line = wxString::FromUTF8(raw.data(), raw.size());
        // FromUTF8 gives an empty string for invalid input.
        lines.emplace_back((raw.empty() || !line.empty()) && IsUnicodeScalarText(line), line);
        start = end + 1;
    }
    return lines;
}
} // namespace

wxString CleanStoreText(const std::string& bytes, int& damaged)
{
    damaged = 0;
    // Lines by group, the groups in the order they first appear: a repeated group header
    // is damage, and its entries join the group's first block (the toolkit's parser fails
    // an assertion on a group header seen twice). The toolkit compares group and key names
    // without regard to case, so "Users" and "UserS" are the same key.
    const wxString broken(wxUniChar(0xFFFF));
    std::vector<wxString> order{wxString()};
    std::map<wxString, wxString> headers{{wxString(), wxString()}};
    std::map<wxString, wxString> blocks{{wxString(), wxString()}};
    std::set<std::pair<wxString, wxString>> keys;
    wxString group;
    for (const auto& [decoded, rawLine] : DecodeLines(bytes))
    {
        const wxString line = rawLine.Strip(wxString::both);
        if (!decoded || HasControlCharacter(rawLine))
        {
            ++damaged;
            continue;
        }
        if (line.empty() || line.StartsWith(wxS("#")) || line.StartsWith(wxS(";")))
        {
            if (group != broken)
                blocks[group] << line << wxS('\n');
            continue;
        }
        wxString name;
        if (line.StartsWith(wxS("[")))
        {
            if (!ReadGroupHeader(line, name))
            {
                ++damaged;
                // The entries under a broken header would land in the wrong group.
                group = broken;
                continue;
            }
            group = ResolvedGroup(name);
            // A header naming the root would give the root group a line of its own.
            if (group.empty())
            {
                ++damaged;
                group = broken;
                continue;
            }
            if (blocks.count(group) != 0)
                ++damaged;
            else
            {
                order.push_back(group);
                headers[group] = name;
                blocks[group];
            }
            continue;
        }
        if (group == broken)
        {
            ++damaged;
            continue;
        }
        // The value keeps its trailing blanks, as the toolkit's parser keeps them.
        const size_t equals = line.find('=');
        const wxString key =
            equals == wxString::npos ? wxString() : line.Left(equals).Strip(wxString::both);
        const wxString value = equals == wxString::npos
                                   ? wxString()
                                   : rawLine.Mid(rawLine.find('=') + 1).Strip(wxString::leading);
        bool plainKey = !key.empty();
        for (wxUniChar c : key)
            plainKey = plainKey && IsKeyCharacter(c);
        if (!plainKey || !IsReadableValue(value) || !keys.insert({group, key.Lower()}).second)
        {
            ++damaged;
            continue;
        }
        blocks[group] << key << wxS('=') << value << wxS('\n');
    }
    wxString clean = blocks[wxString()];
    for (size_t i = 1; i < order.size(); ++i)
        clean << wxS('[') << headers[order[i]] << wxS("]\n") << blocks[order[i]];
    return clean;
}

namespace
{
bool IsNullDevice(const struct stat& info)
{
    struct stat null;
    return S_ISCHR(info.st_mode) && stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           info.st_rdev == null.st_rdev;
}

wxString Reason(int number)
{
    return wxString(strerror(number), wxConvLocal);
}
} // namespace

SettingsStore::SettingsStore(const wxString& storePath) : path(storePath)
{
    const wxScopedCharBuffer name = path.fn_str();
    struct stat info;
    if (stat(name, &info) != 0)
    {
        if (errno == ENOENT || errno == ENOTDIR)
            kind = Kind::Missing;
        else
        {
            kind = Kind::Unusable;
            problem = Reason(errno);
        }
    }
    else if (S_ISREG(info.st_mode))
        kind = Kind::File;
    else if (IsNullDevice(info))
        kind = Kind::Discarded;
    else
    {
        kind = Kind::Unusable;
        problem = _("it is not a regular file");
    }

    if (kind == Kind::File)
    {
        // Not blocking, and checked again once open: something else may have taken the
        // file's place since the look above.
        const int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat opened;
        if (fd < 0 || fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        {
            kind = Kind::Unusable;
            problem = fd < 0 ? Reason(errno) : wxString(_("it is not a regular file"));
        }
        else
        {
            char buffer[65536];
            ssize_t count = 0;
            while ((count = read(fd, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
                if (count > 0)
                    originalBytes.append(buffer, static_cast<size_t>(count));
            if (count < 0)
            {
                kind = Kind::Unusable;
                problem = Reason(errno);
                originalBytes.clear();
            }
        }
        if (fd >= 0)
            close(fd);
    }
    const wxString clean = CleanStoreText(originalBytes, damagedLines);
    wxStringInputStream stream(clean);
    config = std::make_unique<wxFileConfig>(stream, wxConvUTF8);
}

bool SettingsStore::KeepDamagedCopy() const
{
    if (kind != Kind::File)
        return false;
    wxString error;
    return WriteChosenFileAtomically(path + ".damaged", originalBytes, error);
}

bool SettingsStore::Save(wxString& error, FileSystemCalls& calls)
{
    if (!IsKept())
        return true;
    wxStringOutputStream stream(nullptr, wxConvUTF8);
    if (!config->Save(stream, wxConvUTF8))
    {
        error = wxString::Format(_("Could not write %s"), path);
        return false;
    }
    const wxScopedCharBuffer bytes = stream.GetString().utf8_str();
    return WriteFileAtomically(path, std::string(bytes.data(), bytes.length()), error, calls);
}
