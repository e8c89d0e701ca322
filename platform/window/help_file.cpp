/*
 * Finds a help file by name and cuts its text into panels, one for each heading line. Three places
 * are tried in turn, and the first file that opens is read line by line, with wrapped lines joined
 * back into paragraphs. When none opens the answer is nullopt, while a file without headings gives
 * an empty list.
 */
#include "platform/window/help_file.h"

#include <fstream>
#include <sstream>

#include "os2/modules.h"
#include "platform/core/process.h"
#include "platform/files/paths.h"
#include "platform/loader/module_files.h"

namespace pm {
namespace {

constexpr std::string_view PanelMark = ".panel ";

std::string ProgramFolder() {
    char path[CCHMAXPATH] = "";
    DosQueryModuleName(ProcessInfoBlock().pib_hmte, sizeof path, path);
    // The last backslash stays in the folder. With none in the path, rfind gives npos, which wraps
    // to 0, and the folder is empty.
    return {path, std::string_view(path).rfind('\\') + 1};
}

HelpPanel ReadHeading(const std::string& line) {
    HelpPanel panel;
    std::istringstream heading(line.substr(PanelMark.size()));
    // After the mark, "10,20 Keys" gives ids 10 and 20: the blank after 20 ends the list, and the
    // rest is the title.
    for (ULONG id; heading >> id;) {
        panel.ids.push_back(id);
        if (heading.get() != ',')
            break;
    }
    std::getline(heading >> std::ws, panel.title);
    return panel;
}

std::vector<HelpPanel> ReadPanels(std::istream& file) {
    std::vector<HelpPanel> panels;
    bool isAfterBlank = false;
    for (std::string line; std::getline(file, line);) {
        std::erase(line, '\r');
        if (line.starts_with(';'))
            continue;
        if (line.starts_with(PanelMark)) {
            panels.push_back(ReadHeading(line));
        } else if (!panels.empty() && !line.empty()) {
            std::string& text = panels.back().text;
            const bool standsAlone = line.starts_with(' ') || line.starts_with("- ");
            // A blank line starts a new paragraph, an indented or dashed line starts a new line,
            // and other lines continue the paragraph after a blank.
            text += text.empty() ? "" : isAfterBlank ? "\n\n" : standsAlone ? "\n" : " ";
            text += line;
        }
        isAfterBlank = line.empty();
    }
    return panels;
}

} // namespace

std::optional<std::vector<HelpPanel>> ReadHelpFile(const std::string& name) {
    for (const std::string& path :
         {name, ProgramFolder() + name, ToOs2Path(ModuleFolder() + "/" + name)}) {
        std::string host;
        if (ToHostPath(path, host) != NO_ERROR)
            continue;
        if (std::ifstream file{host})
            return ReadPanels(file);
    }
    return std::nullopt;
}

} // namespace pm
