/*
 * Builds executable images in memory, has the tool switch their imported libraries to the trace
 * libraries and back, and checks both the printed verdicts and the bytes of the file. The expected
 * file is built by the same maker with other module names, so a byte comparison shows that nothing
 * but those names has changed. Makers for the LX, NE and ELF formats sit in one table that the
 * first two tests walk through. The remaining tests cover damaged images, which must stay as they
 * were, and the date of the file.
 */
#include "tests/console/console.h"
#include "tests/support/import_images.h"

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

struct Enabler : Console {
    const fs::path file = Folder() / "a.exe";
};

using MakeImage = std::function<std::string(const Modules&, const Imports&)>;

// Pairs the format name that the report must show with a maker for such an image. The second LX
// maker drops the stub, so its file begins with the LX header itself. The ELF maker ignores the
// imports it is given, so a test about single entries has nothing to check there.
const std::pair<std::string, MakeImage> Formats[] = {
    {"LX", LxImage},
    {"LX",
     [](auto& modules, auto& imports) { return LxImage(modules, imports).substr(ImageStubSize); }},
    {"NE", [](auto& modules, auto& imports) { return NeImage(modules, imports); }},
    {"NE", [](auto& modules, auto& imports) { return NeImage(modules, imports, 0x10000); }},
    {"NE", // without non-resident names
     [](auto& modules, auto& imports) {
         return Patched(NeImage(modules, imports), ImageStubSize + 0x2C, 0);
     }},
    {"ELF", [](auto& modules, auto&) { return ElfImage(modules); }},
};

} // namespace

TEST_F(Enabler, ChangesEveryNameOfTheChosenLibrariesAndNothingElse) {
    for (const auto& [format, make] : Formats) {
        // The first number is the module's position counted from 1, the second the ordinal, and an
        // import by name has ordinal 0. {3, 5000} belongs to DOSCALLS2, which is not chosen, so
        // its ordinal must not matter.
        const Imports imports = {{2, 1}, {2, 1117}, {1, 0, "GPIBOX"}, {3, 5000}};
        const std::string heading = "a.exe (" + format + " Executable File) -\n";
        WriteFile(file,
                  make({"PMGPI", "doscalls", "DOSCALLS2", "ZZDOSZZZ", "NLS", "DOSCALLS", "ZZWIN"},
                       imports));

        // The report does not follow the order of the options: libraries that the file imports
        // come first, in the file's order, then the others. -DOSCALL1 is reported as DOSCALLS,
        // with one line for its several occurrences.
        EXPECT_EQ(Varnok("-ON -PMWP -HELPMGR -PMWIN -DOSCALL1 -PMGPI a.exe"),
                  heading + "  PMGPI   : File imports from DLL, API tracing enabled\n"
                            "  DOSCALLS: File imports from DLL, API tracing enabled\n"
                            "  PMWIN   : File imports from trace DLL, API tracing already enabled\n"
                            "  HELPMGR : File does not import from DLL, API tracing not enabled\n"
                            "  PMWP    : File does not import from DLL, API tracing not enabled\n");
        // Both spellings of DOSCALLS are changed, but DOSCALLS2, which merely begins with that
        // name, is not. EXPECT_TRUE on the comparison keeps the binary contents out of a failure
        // message.
        EXPECT_TRUE(ReadFile(file) ==
                    make({"ZZGPI", "ZZDOSZZZ", "DOSCALLS2", "ZZDOSZZZ", "NLS", "ZZDOSZZZ", "ZZWIN"},
                         imports))
            << format;

        EXPECT_EQ(
            Varnok("-OFF -PMWP -NLS -DOSCALLS -PMGPI a.exe"),
            heading +
                "  PMGPI   : File imports from trace DLL, API tracing disabled\n"
                "  DOSCALLS: File imports from trace DLL, API tracing disabled\n"
                "  NLS     : File imports from DLL, API tracing already disabled\n"
                "  PMWP    : File does not import from trace DLL, API tracing not disabled\n");
        // Disabling does not restore the first file exactly: doscalls comes back in capitals, and
        // the ZZDOSZZZ that was there from the start becomes DOSCALLS too. ZZWIN stays because
        // -PMWIN is not among these options.
        EXPECT_TRUE(ReadFile(file) ==
                    make({"PMGPI", "DOSCALLS", "DOSCALLS2", "DOSCALLS", "NLS", "DOSCALLS", "ZZWIN"},
                         imports))
            << format;
    }
}

TEST_F(Enabler, RefusesWhatATraceLibraryCannotServe) {
    // A name counts only as the trace library exports it: whole, and in its case.
    const Imports imports = {
        {1, 0, "DOSSEMCLEAR"}, {1, 1118},       {2, 0, "DRGDRAGX"}, {3, 1999}, {3, 2001},
        {4, 0, "PicPrint"},    {5, 0, "GPIBOX"}};
    for (const auto& [format, make] : Formats) {
        // Images of this format carry no single imports here, so there would be nothing to refuse.
        if (format == "ELF")
            continue;
        WriteFile(file, make({"DOSCALLS", "PMDRAG", "PMMERGE", "PMPIC", "PMGPI"}, imports));
        // A library gets one line, whatever the number of its imports: PMMERGE has 1999 and 2001,
        // and 1999 is the one named.
        EXPECT_THAT(
            Varnok("-ON -ALL a.exe"),
            HasSubstr(
                "-\n"
                "  DOSCALLS: File imports DOSSEMCLEAR by name, API tracing cannot be enabled\n"
                "  PMDRAG  : File imports DRGDRAGX by name, API tracing cannot be enabled\n"
                "  PMMERGE : File imports unsupported ordinal 1999, API tracing cannot be enabled\n"
                "  PMPIC   : File imports from DLL, API tracing enabled\n"
                "  PMGPI   : File imports from DLL, API tracing enabled\n"
                "  HELPMGR : File does not import"));
        // Refusal goes by library: PMPIC and PMGPI are switched in the same run that leaves the
        // first three alone.
        EXPECT_TRUE(ReadFile(file) ==
                    make({"DOSCALLS", "PMDRAG", "PMMERGE", "ZZPIC", "ZZGPI"}, imports))
            << format;

        // Library, a name its trace library exports, and a name it does not: GPIBO is merely the
        // beginning of GPIBOX, and picprint differs in case.
        const std::tuple<std::string, std::string, std::string> served[] = {
            {"PMGPI", "GPIBOX", "GPIBO"}, {"PMPIC", "PicPrint", "picprint"}};
        for (const auto& [library, exported, other] : served) {
            WriteFile(file, make({library}, {{1, 0, exported}, {1, 0, other}}));
            EXPECT_THAT(Varnok("-ON -ALL a.exe"),
                        HasSubstr(other + " by name, API tracing cannot be enabled\n"))
                << format;
        }
    }

    // 0x10001 is 65537. Cut to 16 bits it would be ordinal 1, so the full number has to be looked
    // up and reported.
    WriteFile(file, LxImage({"DOSCALLS"}, {{1, 0x10001}}));
    EXPECT_THAT(Varnok("-ON -DOSCALLS a.exe"), HasSubstr("unsupported ordinal 65537,"));

    WriteFile(file, ElfImage({"ZZM"}));
    EXPECT_THAT(
        Varnok("-OFF -SESMGR -MSG a.exe"),
        EndsWith("  MSG     : DLL contents moved to DOSCALLS, API tracing cannot be disabled\n"
                 "  SESMGR  : DLL contents moved to DOSCALLS, API tracing cannot be disabled\n"));
    EXPECT_EQ(ReadFile(file), ElfImage({"ZZM"}));
}

TEST_F(Enabler, LeavesADamagedFileAsItWas) {
    const Modules modules = {"DOSCALLS", "PMPIC"};
    const Imports imports = {{2, 0, "ENTRY"}};
    const std::string lx = LxImage(modules, imports);
    const std::string ne = NeImage(modules, imports);
    const std::string elf = ElfImage(modules);
    const size_t header = ImageStubSize;
    // Finds the name together with the length byte before it: \10 is octal for 8, the length of
    // DOSCALLS. Patching this position changes the length to 200, and the positions just before it
    // reach into the import's fixup data.
    const size_t lxNames = lx.find("\10DOSCALLS");
    // So close to 2^32 that adding even a small offset in 32 bits wraps round: huge + 32 gives 16,
    // which would pass a plain check against the file size. Two-byte fields take its lower half,
    // 0xFFF0.
    const uint32_t huge = 0xFFFFFFF0;

    // Each image has one thing wrong and the message names the part where reading must stop. The
    // first cases are no executables, or none of a kind the tool handles; then come LX, NE and ELF
    // images, each group starting with a sound image that imports nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"", "File not executable"},
        {std::string(300, 'x'), "File not executable"},
        {lx.substr(0, header + 195), "File DOS executable"},
        {Patched(lx, 0x3C, huge), "File DOS executable"},
        {Patched(lx, header, 'P', 1), "File not OS/2 executable"},
        {LxImage({}), "File does not import APIs"},
        {Patched(lx, header + 0x74, huge), "Unable to read module name table"},
        {Patched(lx, header + 0x70, huge), "Unable to read module name table"},
        {Patched(lx, lxNames, 200, 1), "Unable to read module name table"},
        {Patched(lx, header + 0x30, huge), "Unable to read procedure name table"},
        {Patched(lx, lxNames - 4, 0x7000, 2), "Unable to read procedure name table"},
        {Patched(lx, header + 0x6C, huge), "Unable to read fixup record table"},
        {Patched(lx, lxNames - 1, 7, 1), "Unable to read fixup record table"},
        {NeImage({}), "File does not import APIs"},
        {Patched(ne, header + 0x1E, huge, 2), "Unable to read module reference table"},
        {Patched(ne, header + 0x2C, 1), "Unable to read import name table"},
        {Patched(ne, NeImageSegment + 8, huge, 2), "Unable to read import name table"},
        {Patched(ne, ne.size() - 2, huge, 2), "Unable to read import name table"},
        {Patched(ne, header + 0x1C, huge, 2), "Unable to read segment table"},
        {Patched(ne, header + 0x32, 64, 2), "Unable to read segment"},
        {ne.substr(0, ne.size() - 1), "Unable to read fixup record table"},
        {ElfImage({}), "File does not import APIs"},
        {Patched(elf, 0x2C, 0, 2), "File does not have program header"},
        {Patched(elf, 0x2A, 4, 2), "Unable to read program header"},
        {Patched(elf, 0x64, huge), "Unable to read dynamic linking information table"},
        {Patched(elf, ElfImageDynamic + 4, 1), "Unable to read string table"},
        {Patched(elf, ElfImageDynamic + 12, 9), "Unable to read string table"},
    };
    for (const auto& [image, message] : cases) {
        WriteFile(file, image);
        const std::string out = Varnok("-ON -ALL a.exe", 1);
        EXPECT_THAT(out, EndsWith("VARNOK: " + message + ": a.exe\n"));
        // A damaged LX file must fail before its heading is printed, not halfway through a report.
        EXPECT_THAT(out, Not(HasSubstr("LX Executable File")));
        EXPECT_TRUE(ReadFile(file) == image) << message;
    }
    EXPECT_EQ(Varnok("-ON -ALL b.exe", 1), "VARNOK: Unable to open file: b.exe\n");
}

TEST_F(Enabler, KeepsTheDateWhenAskedOrWhenNothingChanges) {
    WriteFile(file, LxImage({"DOSCALLS"}));
    // Two days back and 1.5 seconds past a full minute, so a date that was put back in whole or
    // even seconds would no longer be equal.
    const auto old =
        std::chrono::floor<std::chrono::minutes>(fs::last_write_time(file)) - 48h + 1500ms;
    fs::last_write_time(file, old);

    // There is nothing to disable yet, so the file keeps its date even without -P. The next run
    // does change the file, and there -P keeps the date.
    Varnok("-OFF -ALL a.exe");
    Varnok("-ON -ALL -P a.exe");
    EXPECT_EQ(ReadFile(file), LxImage({"ZZDOSZZZ"}));
    EXPECT_TRUE(fs::last_write_time(file) == old);
    Varnok("-OFF -ALL a.exe");
    // A change without -P brings the date to the present, which is about 48 hours after the old
    // one; the 24 hours leave ample room.
    EXPECT_TRUE(fs::last_write_time(file) > old + 24h);
}
