// The standard dialog for choosing a file to open or to save.
#include <fnmatch.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/core/guest_memory.h"
#include "platform/files/paths.h"
#include "platform/window/dialogs.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"

using namespace pm;

namespace {

namespace fs = std::filesystem;

// The numbers start at 10, which keeps them apart from DID_OK and DID_CANCEL, the ids of the two
// buttons in the same dialog.
enum ControlId : ULONG { NameField = 10, FolderText, FolderList, FileList };

constexpr int Width = 560;
constexpr int Height = 420;
constexpr int FolderListWidth = 220;
// These stand at the end of every folder list. A picked one has a colon as its second character,
// so Resolve takes it as a full path and leaves the folder shown out of it.
constexpr const char* Drives[] = {"C:\\", "Z:\\"};

std::string TextOf(HWND window) {
    return OnDesktop()->Text(window);
}

// A path that cannot be turned into a host path counts as not found, and the error code keeps
// fs::status from throwing, so callers need only compare the type.
fs::file_type TypeOf(const std::string& path) {
    std::string host;
    std::error_code error;
    return ToHostPath(path, host) == NO_ERROR ? fs::status(host, error).type()
                                              : fs::file_type::not_found;
}

bool IsFolder(const std::string& path) {
    return TypeOf(path) == fs::file_type::directory;
}

// The end of a path tells the most.
std::string Shortened(const std::string& path, int width) {
    constexpr int Unwrapped = 0;
    std::string shown = path;
    for (size_t start = 1; OnDesktop()->Measure(shown, Unwrapped).width > width; ++start)
        shown = "..." + path.substr(start);
    return shown;
}

// Patterns are separated by semicolons.
bool MatchesAny(const std::string& patterns, const std::string& name) {
    std::istringstream list(patterns);
    for (std::string pattern; std::getline(list, pattern, ';');) {
        // To fnmatch, *.* asks for a dot, which would leave out a name like README, so it is taken
        // here as every file. Other patterns ignore case: *.txt finds NOTES.TXT.
        if (pattern == "*.*" || fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0)
            return true;
    }
    return false;
}

void Sort(std::vector<std::string>& names) {
    std::ranges::sort(names, [](const std::string& first, const std::string& second) {
        return strcasecmp(first.c_str(), second.c_str()) < 0;
    });
}

// The state is the folder shown, the patterns and the two lists made from them. Serve turns
// messages into Pick or Accept, and both the constructor and Accept go through Enter, the one
// place that changes the folder and refills the controls.
class FileDialog {
public:
    // The controls must exist before Enter fills them, and the patterns or the proposal must be
    // set before it lists the folder. For C:\WORK\*.TXT the name starts at 8, so *.TXT becomes the
    // patterns and C:\WORK\. is entered.
    FileDialog(Window& window, const FILEDLG& request)
        : dialog(window), isForSaving(request.fl & FDS_SAVEAS_DIALOG) {
        AddControls(isForSaving ? "~Save" : "~Open");
        // The program's array may be full to its last character with no terminator, so the search
        // for the end stops at its size.
        const std::string start(request.szFullFile, strnlen(request.szFullFile, CCHMAXPATH));
        // Without a separator find_last_of gives npos, and adding 1 wraps it to 0, so the whole
        // text is the name.
        const size_t nameStart = start.find_last_of("\\/:") + 1;
        const std::string name = start.substr(nameStart);
        (HasWildcard(name) ? patterns : proposal) = name;
        // The added dot makes a usable folder name even of an empty start. If that folder cannot
        // be entered, the current one is shown; folder is still empty here, so Resolve puts
        // nothing before the dot.
        if (!Enter(start.substr(0, nameStart) + "."))
            Enter(".");
    }

    void Serve(const Message& message) {
        if (message.id == WM_CONTROL)
            Pick(SHORT1FROMMP(message.first), SHORT2FROMMP(message.first) == LN_ENTER,
                 LONGFROMMP(message.second));
        else if (message.id == WM_COMMAND && SHORT1FROMMP(message.first) == DID_OK)
            Accept(TextOf(Handle(NameField)));
        else
            DefaultDialogProcedure(dialog, message);
    }

    // Set just before the dialog is dismissed with DID_OK, and read by WinFileDlg only after that
    // result.
    std::string chosen;

private:
    HWND Handle(ControlId id) const { return FindChild(dialog, id)->handle; }
    void SetName(const std::string& name) const { OnDesktop()->SetText(Handle(NameField), name); }

    // The box is that of the control alone. Its label takes the line above it, so the caller must
    // leave LineHeight free there.
    void AddLabeled(ControlId id, ViewKind kind, const char* label, Box box) const {
        CreateControl(dialog, 0,
                      {ViewKind::Text,
                       {box.x, box.y - LineHeight, box.width, LineHeight},
                       label,
                       DT_MNEMONIC});
        CreateControl(dialog, id, {kind, box, {}, WS_TABSTOP | WS_GROUP});
    }

    void AddControls(const char* action) const {
        const Box name{Margin, Margin + LineHeight, Width - 2 * Margin, FieldHeight};
        const Box path{Margin, name.y + FieldHeight + Spacing, name.width, LineHeight};
        // Two lines are left below the start of the path: one for the path itself and one for the
        // labels over the lists.
        const int listTop = path.y + 2 * LineHeight + Spacing;
        const int listHeight = Height - listTop - FieldHeight - 2 * Margin;
        const int filesLeft = Margin + FolderListWidth + Spacing;
        AddLabeled(NameField, ViewKind::EntryField, "File ~name:", name);
        CreateControl(dialog, FolderText, {ViewKind::Text, path, {}, DT_VCENTER});
        AddLabeled(FolderList, ViewKind::List,
                   "~Directories:", {Margin, listTop, FolderListWidth, listHeight});
        AddLabeled(FileList, ViewKind::List,
                   "~Files:", {filesLeft, listTop, Width - Margin - filesLeft, listHeight});
        AddButtons(dialog, {{DID_OK, action}, {DID_CANCEL, "~Cancel"}}, DID_OK);
        // One less than the program's array holds, which leaves room for the terminator.
        OnDesktop()->LimitText(Handle(NameField), CCHMAXPATH - 1);
    }

    // What the user types counts from the folder shown, not from the program's current one.
    std::optional<std::string> Resolve(const std::string& name) const {
        const bool hasDrive = name.size() > 1 && name[1] == ':';
        const bool isRooted = name.starts_with('\\') || name.starts_with('/');
        std::string full;
        if (FullPath((hasDrive ? "" : isRooted ? folder.substr(0, 2) : folder) + name, full))
            return std::nullopt;
        return full;
    }

    // False means that nothing has changed, neither the folder nor the lists, so Accept can use
    // this to find out whether a text names a folder.
    bool Enter(const std::string& name) {
        const std::optional<std::string> path = Resolve(name);
        if (!path || !IsFolder(*path))
            return false;
        folder = path->ends_with('\\') ? *path : *path + '\\';
        ListFolder();
        OnDesktop()->SetText(Handle(FolderText), Shortened(folder, Width - 2 * Margin));
        OnDesktop()->SetLines(Handle(FolderList), folders, -1);
        OnDesktop()->SetLines(Handle(FileList), files, -1);
        SetName(proposal.empty() ? patterns : proposal);
        return true;
    }

    void ListFolder() {
        folders.clear();
        files.clear();
        std::string host;
        ToHostPath(folder + ".", host);
        std::error_code error;
        // With an error code nothing is thrown: a folder that cannot be read gives the end
        // iterator at once, and the list then holds just the parent and the drives.
        for (fs::directory_iterator entry(host, error), end; entry != end; entry.increment(error)) {
            const std::string name = entry->path().filename();
            if (name.starts_with('.'))
                continue;
            // Folders are listed whatever the patterns say, or the user could not walk through
            // them to the files.
            if (entry->is_directory(error))
                folders.push_back(name);
            else if (MatchesAny(patterns, name))
                files.push_back(name);
        }
        Sort(folders);
        Sort(files);
        // The iterator does not return the parent, so it is added by hand, except in a root such
        // as C:\. This and the drives come after sorting, which would otherwise move them from
        // their places.
        if (!folder.ends_with(":\\"))
            folders.insert(folders.begin(), "..");
        folders.insert(folders.end(), std::begin(Drives), std::end(Drives));
    }

    void Pick(USHORT list, bool isFinal, size_t index) {
        const std::vector<std::string>& names = list == FileList ? files : folders;
        // An index of -1, for no selection, turns into a huge size_t and is refused here as well.
        if (index >= names.size())
            return;
        // This must be a copy: Accept may enter a folder, which clears the very list that the name
        // comes from.
        const std::string name = names[index];
        if (isFinal)
            Accept(name);
        else
            SetName(name);
    }

    ULONG Tell(const std::string& text, ULONG style) const {
        return ShowMessage(dialog.handle, text, TextOf(dialog.handle), 0, style);
    }

    // The list of files is a double click away from overwriting a program or a trace.
    bool MayWrite(const std::string& path) const {
        // Only an existing regular file raises the question. No is the default button, so a hasty
        // Enter key does not replace the file.
        return TypeOf(path) != fs::file_type::regular ||
               Tell(path + " already exists, replace it?",
                    MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) == MBID_YES;
    }

    // A folder or a pattern changes the lists, and a file in a folder that exists ends the dialog.
    void Accept(const std::string& text) {
        // Folders are tried first, so a typed or double-clicked folder name opens that folder and
        // never becomes the result.
        if (text.empty() || Enter(text))
            return;
        const std::optional<std::string> path = Resolve(text);
        if (!path) {
            Tell("This name is too long, or not valid: " + text, MB_WARNING);
            return;
        }
        const size_t nameStart = path->rfind('\\') + 1;
        const std::string parent = path->substr(0, nameStart) + ".";
        if (!IsFolder(parent)) {
            Tell("There is no directory " + path->substr(0, nameStart), MB_WARNING);
        } else if (HasWildcard(path->substr(nameStart))) {
            patterns = path->substr(nameStart);
            Enter(parent);
        } else if (!isForSaving || MayWrite(*path)) {
            chosen = *path;
            Dismiss(dialog, DID_OK);
        }
    }

    Window& dialog;
    const bool isForSaving;
    std::string proposal; // the program's, which is offered in every folder
    std::string folder;   // ends with a backslash
    std::string patterns = "*";
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

} // namespace

HWND WinFileDlg(HWND, HWND owner, FILEDLG* request) {
    const Locked locked;
    if (!CurrentQueue())
        return Fail(PMERR_NO_MSG_QUEUE);
    FILEDLG given;
    if (!ReadGuest(request, given) || given.cbSize != sizeof(FILEDLG))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);

    const WindowPointer window =
        CreateDialog(owner, 0, CenteredOnScreen(Width, Height), TextOrNothing(given.pszTitle));
    FileDialog dialog(*window, given);
    // The procedure holds a reference to a local object, which stays alive because RunModal
    // returns before this function does.
    window->procedure = [&dialog](Window&, const Message& message) {
        dialog.Serve(message);
        return nullptr;
    };
    // The program may have changed the structure while the dialog ran, from another thread or its
    // own dialog procedure, so only the results go back.
    given.lReturn = RunModal(*window);
    // This is written after a cancel too. The function then still returns TRUE, and lReturn alone
    // tells which button ended the dialog.
    if (!WriteGuestField(request, offsetof(FILEDLG, lReturn), given.lReturn))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    if (given.lReturn == DID_OK) {
        // The cut leaves room for the terminator, which the size plus 1 in the write below
        // includes.
        const std::string chosen = dialog.chosen.substr(0, CCHMAXPATH - 1);
        if (!WriteGuest(request->szFullFile, chosen.c_str(), chosen.size() + 1) ||
            !WriteGuestField(request, offsetof(FILEDLG, ulFQFCount), ULONG(1)))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    }
    return TRUE;
}

// The file dialog does its own work before any procedure of the program sees a message, so what is
// left for the default is what every dialog does.
MRESULT WinDefFileDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    return WinDefDlgProc(dialog, message, first, second);
}
