"""For gdb: reads the symbols of each OS/2 module as os2run loads it. See docs/debugging.md."""

import pathlib

import gdb

SYMBOLS = pathlib.Path(gdb.current_progspace().filename).parent.parent / "symbols"


class ModuleLoaded(gdb.Breakpoint):
    def stop(self):
        path = gdb.parse_and_eval("((char**)$esp)[1]").string()
        displacement = int(gdb.parse_and_eval("((unsigned*)$esp)[2]"))
        name = pathlib.Path(path).name.upper() + ".elf"
        # The modules of tests have the name of their folder in front.
        for elf in [*SYMBOLS.glob(name), *SYMBOLS.glob("*." + name)][:1]:
            gdb.execute(f'add-symbol-file "{elf}" -o {displacement:#x}', to_string=True)
        return False


gdb.execute("set breakpoint pending on")
ModuleLoaded("*AnnounceModule", internal=True)
