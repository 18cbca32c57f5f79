#pragma once
#include "qbdedit/core/editor_platform.h"
#include "tests/fake_dialog_controls.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

// Every field of a file dialog request in one text, so that a test compares
// them all at once; "-" for a field left out.
inline std::string RequestText(const FileDialogRequest& request)
{
    const char* const kinds[] = {"open", "open or new", "save"};
    std::string text = kinds[request.Kind];
    for (const char* field : {request.Title, request.FilterName, request.FilterPattern, request.DefaultExtension,
                              request.InitialFolder}) {
        text += std::string("|") + (field != nullptr ? field : "-");
    }
    return text + "|" + request.InitialFile;
}

// Records the editor's system calls and answers them as a test sets up.
class FakeEditorPlatform : public EditorPlatform {
public:
    struct Message {
        WindowHandle Owner;
        std::string Text;
        bool operator==(const Message& o) const { return Owner == o.Owner && Text == o.Text; }
    };
    struct FileDialog {
        WindowHandle Owner;
        FileDialogRequest Request;
        std::string CurrentFolder;  // when the dialog opened
    };

    bool SetCurrentFolder(const char* folder) override
    {
        CurrentFolder = folder;
        return true;
    }
    // A relative path is resolved against the current folder unless the test
    // names what it resolves to.
    bool GetFullPath(const char* path, std::string* fullPath) override
    {
        FullPathAsked.push_back(CurrentFolder + "|" + path);
        if (!FullPathFits) return false;
        auto known = FullPaths.find(path);
        *fullPath = known != FullPaths.end() ? known->second : CurrentFolder + path;
        return true;
    }
    // Missing as the file system says, unless the test makes a file present
    // that the reader cannot open.
    bool FileMissing(const char* path) override
    {
        std::error_code error;
        return PresentFiles.count(path) == 0 && !std::filesystem::exists(path, error) && !error;
    }
    std::string ErrorText(uint32_t error) override
    {
        ErrorsAsked.push_back(error);
        return "reason " + std::to_string(error);
    }
    void ShowMessage(WindowHandle owner, const char* text) override { Messages.push_back(Message{owner, text}); }
    FileChoice AskFileName(WindowHandle owner, const FileDialogRequest& request, std::string* path) override
    {
        FileDialogs.push_back(FileDialog{owner, request, CurrentFolder});
        if (FileAnswer == FileChosen) *path = ChosenFile;
        return FileAnswer;
    }
    bool AskColour(WindowHandle owner, uint32_t* colour, uint32_t* customColours) override
    {
        ColourDialogs.push_back(ColourDialog{owner, *colour, customColours});
        if (!ColourChosen) return false;
        customColours[ColourDialogs.size() % 16] = ChosenColour;
        *colour = ChosenColour;
        return true;
    }
    bool AskFont(WindowHandle owner, LogFontA* font) override
    {
        FontOwners.push_back(owner);
        FontOffered = *font;
        if (!FontChosenOk) return false;
        *font = ChosenFont;
        return true;
    }

    struct ColourDialog {
        WindowHandle Owner;
        uint32_t Initial;
        uint32_t* Custom;
    };

    std::string CurrentFolder;
    std::vector<std::string> FullPathAsked;  // "current folder|path"
    std::map<std::string, std::string> FullPaths;
    bool FullPathFits = true;
    std::set<std::string> PresentFiles;
    std::vector<uint32_t> ErrorsAsked;
    std::vector<Message> Messages;
    std::vector<FileDialog> FileDialogs;
    FileChoice FileAnswer = FileCancelled;
    std::string ChosenFile;
    std::vector<ColourDialog> ColourDialogs;
    bool ColourChosen = false;
    uint32_t ChosenColour = 0;
    std::vector<WindowHandle> FontOwners;
    LogFontA FontOffered{};
    bool FontChosenOk = false;
    LogFontA ChosenFont{};
};
