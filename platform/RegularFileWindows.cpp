#include "platform/RegularFile.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <windows.h>

#include <string>

namespace
{
wxString OpenError(DWORD code)
{
    switch (code)
    {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return _("the file does not exist");
    case ERROR_ACCESS_DENIED:
        return _("you may not read the file");
    case ERROR_CANT_RESOLVE_FILENAME:
        return _("its links lead round in a circle");
    default:
        return wxString::Format(_("the file cannot be read (%s)"), wxSysErrorMsgStr(code));
    }
}

wxString TooLarge(unsigned long long size)
{
    return wxString::Format(_("the file is too large (%llu MB)"), size >> 20);
}

wxString KindError(DWORD type)
{
    switch (type)
    {
    case FILE_TYPE_DISK:
        return wxString();
    case FILE_TYPE_PIPE:
        return _("it is a pipe, not a file");
    case FILE_TYPE_CHAR:
        return _("it is a device, not a file");
    default:
        return _("it is not a regular file");
    }
}

struct Handle
{
    HANDLE handle;
    ~Handle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};
} // namespace

RegularFileRead ReadRegularFile(const wxString& path, size_t limit)
{
    RegularFileRead read;
    // The name goes to the system as it is, in UTF-16: no code page between.
    const std::wstring name = path.ToStdWstring();
    if (name.empty() || name.find(L'\0') != std::wstring::npos)
    {
        read.error = _("the file's name cannot be used");
        return read;
    }
    // Asked first, so a folder is never opened...
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    {
        read.error = _("it is a folder, not a file");
        return read;
    }
    // ...and what was opened is asked what it is before a byte is read: a device (NUL, COM1)
    // or a pipe has a name like a file's. Others may go on writing, renaming or deleting it.
    const Handle file{CreateFileW(name.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE)
    {
        read.error = OpenError(GetLastError());
        return read;
    }
    read.error = KindError(GetFileType(file.handle));
    if (!read.error.empty())
        return read;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file.handle, &info))
    {
        read.error = OpenError(GetLastError());
        return read;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
    {
        read.error = _("it is a folder, not a file");
        return read;
    }
    const unsigned long long size =
        (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > limit)
    {
        read.error = TooLarge(size);
        return read;
    }
    read.bytes.reserve(static_cast<size_t>(size));
    char buffer[1 << 16];
    for (;;)
    {
        DWORD count = 0;
        if (!ReadFile(file.handle, buffer, sizeof buffer, &count, nullptr))
        {
            read.error = OpenError(GetLastError());
            read.bytes.clear();
            return read;
        }
        if (count == 0)
            break;
        // A file still growing is read only up to the limit.
        if (read.bytes.size() + count > limit)
        {
            read.error = TooLarge(read.bytes.size() + count);
            read.bytes.clear();
            return read;
        }
        read.bytes.append(buffer, count);
    }
    return read;
}
