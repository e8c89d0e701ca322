#include "frontends/common/trace_libraries.h"

#include <span>

#include "common/names.h"

namespace {

struct ByNameImportList {
    std::string_view dllName;
    std::span<const PCSZ> importNames;
};

// clang-format off
constexpr PCSZ DragNames[] = {
    "DRGACCESSDRAGINFO", "DRGADDSTRHANDLE", "DRGALLOCDRAGINFO", "DRGALLOCDRAGTRANSFER",
    "DRGDELETEDRAGINFOSTRHANDLES", "DRGDELETESTRHANDLE", "DRGDRAG", "DRGFREEDRAGINFO",
    "DRGFREEDRAGTRANSFER", "DRGGETPS", "DRGPOSTTRANSFERMSG", "DRGPUSHDRAGINFO", "DRGQUERYDRAGITEM",
    "DRGQUERYDRAGITEMCOUNT", "DRGQUERYDRAGITEMPTR", "DRGQUERYNATIVERMF", "DRGQUERYNATIVERMFLEN",
    "DRGQUERYSTRNAME", "DRGQUERYSTRNAMELEN", "DRGQUERYTRUETYPE", "DRGQUERYTRUETYPELEN",
    "DRGRELEASEPS", "DRGSENDTRANSFERMSG", "DRGSETDRAGPOINTER", "DRGSETDRAGIMAGE", "DRGSETDRAGITEM",
    "DRGVERIFYNATIVERMF", "DRGVERIFYRMF", "DRGVERIFYTRUETYPE", "DRGVERIFYTYPE", "DRGVERIFYTYPESET",
    "DRGDRAGFILES", "DRGACCEPTDROPPEDFILES"};

constexpr PCSZ PictureNames[] = {
    "PICPRINT", "PICICHG", "PIF2MET", "PRFPIF2MET", "PIC32PRINT", "PIC32ICHG", "PRF32PIF2MET"};
// clang-format on

constexpr ByNameImportList ByNameImportLists[] = {{"PMDRAG", DragNames}, {"PMPIC", PictureNames}};

int FindRow(PCSZ TraceLibraryEntry::*column, std::string_view name) {
    for (int row = 0; row < TraceLibraryCount; ++row) {
        if (IsSameName(TraceLibraryTable[row].*column, name))
            return row;
    }
    return NoLibrary;
}

} // namespace

int FindTraceLibraryBySystemName(std::string_view name) {
    return FindRow(&TraceLibraryEntry::systemName, name);
}

int FindTraceLibraryByTraceName(std::string_view name) {
    return FindRow(&TraceLibraryEntry::traceName, name);
}

bool IsBlockedByNameImport(std::string_view systemName, std::string_view name) {
    const size_t zero = name.find('\0');
    const auto matches = [&](std::string_view listed) {
        return zero == name.npos ? listed.starts_with(name) : listed == name.substr(0, zero);
    };
    return std::ranges::any_of(ByNameImportLists, [&](const ByNameImportList& list) {
        return list.dllName == systemName && std::ranges::any_of(list.importNames, matches);
    });
}
