/* Each section that starts on a tile becomes one LX object. Writable data is kept away from code:
   an emulator translates a page of code again whenever anything on it is written. */
SECTIONS {
    . = ModuleBase;
    .text : {
        *(.text .text.* .rodata .rodata.*)
        /* A table that any source file can add to. */
        . = ALIGN(4);
        TableStart = .;
        *(.table)
        TableEnd = .;
    }

    .data ALIGN(0x10000) : {
        InitArrayStart = .;
        *(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array)
        InitArrayEnd = .;
        *(.data .data.*)
    }
    .bss : { *(.bss .bss.* COMMON) }

    .text16 ALIGN(0x10000) : { *(.text16) }
    .text16.conforming ALIGN(0x10000) : { *(.text16.conforming) }
    .data16 ALIGN(0x10000) : { *(.data16) }

    /* Texts for the build, not for the module. */
    .definition 0 (INFO) : { *(.definition) }
    .signatures 0 (INFO) : { *(.signatures) }

    /DISCARD/ : { *(.eh_frame .note.* .comment .fini_array) }
}
