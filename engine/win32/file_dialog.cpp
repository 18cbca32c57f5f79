#include "engine/win32/file_dialog.h"

#include "engine/win32/system_function.h"
#include "engine/win32/wide_text.h"

#include <commdlg.h>

const char UnmappedNameMessage[] = "このファイル名にはシフトJISにない文字があります";

namespace {

// The request's texts that may be left out.
std::wstring WideOrEmpty(const char* text) { return text != nullptr ? Wide(text) : std::wstring(); }

const wchar_t* NoneOr(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

// The filter list: name and pattern, each ended by a zero, and one more zero.
std::wstring FilterList(const FileDialogRequest& request)
{
    std::wstring filter = WideOrEmpty(request.FilterName);
    filter += L'\0';
    filter += WideOrEmpty(request.FilterPattern);
    filter += L'\0';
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

// A name the engine cannot hold is refused, and the user chooses again.
FileChoice RunFileDialog(HWND owner, const FileDialogRequest& request, std::string* path)
{
    wchar_t file[MAX_PATH] = {};
    std::wstring initialFile = Wide(request.InitialFile);
    // An initial name that does not fit is left out rather than cut to another name.
    if (initialFile.size() < MAX_PATH) initialFile.copy(file, initialFile.size());
    std::wstring filter = FilterList(request);
    std::wstring folder = WideOrEmpty(request.InitialFolder), title = WideOrEmpty(request.Title);
    std::wstring extension = WideOrEmpty(request.DefaultExtension);
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrInitialDir = NoneOr(folder);
    dialog.lpstrTitle = NoneOr(title);
    dialog.lpstrDefExt = NoneOr(extension);
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | KindFlags(request.Kind);
    static auto* const open = SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    static auto* const save = SystemFunction<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
    static auto* const error = SystemFunction<decltype(CommDlgExtendedError)>(L"comdlg32.dll", "CommDlgExtendedError");
    auto* choose = request.Kind == FileSave ? save : open;
    if (choose == nullptr || error == nullptr) return FileCancelled;
    for (;;) {
        if (!choose(&dialog)) return error() == FNERR_BUFFERTOOSMALL ? FileTooLong : FileCancelled;
        std::string chosenPath;
        if (Cp932(file, &chosenPath)) {
            *path = chosenPath;
            return FileChosen;
        }
        MessageBoxW(owner, Wide(UnmappedNameMessage).c_str(), nullptr, MB_OK | MB_ICONWARNING);
    }
}
