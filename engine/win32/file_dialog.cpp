#include "engine/win32/file_dialog.h"

#include <commdlg.h>

namespace {

// The filter list: name and pattern, each ended by a zero, and one more zero.
std::string FilterList(const FileDialogRequest& request)
{
    std::string filter = request.FilterName;
    filter += '\0';
    filter += request.FilterPattern;
    filter += '\0';
    return filter;
}

DWORD KindFlags(FileDialogKind kind)
{
    switch (kind) {
    case FileOpen: return OFN_FILEMUSTEXIST;
    case FileOpenOrNew: return 0;
    case FileSave: return OFN_OVERWRITEPROMPT;
    }
    return OFN_FILEMUSTEXIST;
}

} // namespace

FileChoice RunFileDialog(HWND owner, const FileDialogRequest& request, std::string* path)
{
    char file[MAX_PATH] = {};
    // An initial name that does not fit is left out rather than cut to another name.
    if (request.InitialFile.size() < sizeof file) request.InitialFile.copy(file, request.InitialFile.size());
    std::string filter = FilterList(request);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrInitialDir = request.InitialFolder;
    dialog.lpstrTitle = request.Title;
    dialog.lpstrDefExt = request.DefaultExtension;
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | KindFlags(request.Kind);
    BOOL chosen = request.Kind == FileSave ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    if (chosen) {
        *path = file;
        return FileChosen;
    }
    return CommDlgExtendedError() == FNERR_BUFFERTOOSMALL ? FileTooLong : FileCancelled;
}
