// Fonts: how a program asks for one, and what it learns about them.
#include "runtime/fields.h"
#include "runtime/formatters/font_printers.h"
#include "runtime/formatters/graphics.h"

void PrintFATTRS(View<FATTRS> font) {
    FIELD(font, usRecordLength);
    FIELD(font, fsSelection);
    FIELD(font, lMatch);
    FIELD(font, szFacename);
    FIELD(font, idRegistry);
    FIELD(font, usCodePage);
    FIELD(font, lMaxBaselineExt);
    FIELD(font, lAveCharWidth);
    FIELD(font, fsType);
    FIELD(font, fsFontUse);
}

namespace {

void PrintPANOSE(View<PANOSE> panose) {
    FIELD(panose, bFamilyType);
    FIELD(panose, bSerifStyle);
    FIELD(panose, bWeight);
    FIELD(panose, bProportion);
    FIELD(panose, bContrast);
    FIELD(panose, bStrokeVariation);
    FIELD(panose, bArmStyle);
    FIELD(panose, bLetterform);
    FIELD(panose, bMidline);
    FIELD(panose, bXHeight);
    FIELD(panose, fbPassedISO);
    FIELD(panose, fbFailedISO);
}

void PrintFONTMETRICS(View<FONTMETRICS> metrics) {
    FIELD(metrics, szFamilyname);
    FIELD(metrics, szFacename);
    FIELD(metrics, idRegistry);
    FIELD(metrics, usCodePage);
    FIELD(metrics, lEmHeight);
    FIELD(metrics, lXHeight);
    FIELD(metrics, lMaxAscender);
    FIELD(metrics, lMaxDescender);
    FIELD(metrics, lLowerCaseAscent);
    FIELD(metrics, lLowerCaseDescent);
    FIELD(metrics, lInternalLeading);
    FIELD(metrics, lExternalLeading);
    FIELD(metrics, lAveCharWidth);
    FIELD(metrics, lMaxCharInc);
    FIELD(metrics, lEmInc);
    FIELD(metrics, lMaxBaselineExt);
    FIELD(metrics, sCharSlope);
    FIELD(metrics, sInlineDir);
    FIELD(metrics, sCharRot);
    FIELD(metrics, usWeightClass);
    FIELD(metrics, usWidthClass);
    FIELD(metrics, sXDeviceRes);
    FIELD(metrics, sYDeviceRes);
    FIELD(metrics, sFirstChar);
    FIELD(metrics, sLastChar);
    FIELD(metrics, sDefaultChar);
    FIELD(metrics, sBreakChar);
    FIELD(metrics, sNominalPointSize);
    FIELD(metrics, sMinimumPointSize);
    FIELD(metrics, sMaximumPointSize);
    FIELD(metrics, fsType);
    FIELD(metrics, fsDefn);
    FIELD(metrics, fsSelection);
    FIELD(metrics, fsCapabilities);
    FIELD(metrics, lSubscriptXSize);
    FIELD(metrics, lSubscriptYSize);
    FIELD(metrics, lSubscriptXOffset);
    FIELD(metrics, lSubscriptYOffset);
    FIELD(metrics, lSuperscriptXSize);
    FIELD(metrics, lSuperscriptYSize);
    FIELD(metrics, lSuperscriptXOffset);
    FIELD(metrics, lSuperscriptYOffset);
    FIELD(metrics, lUnderscoreSize);
    FIELD(metrics, lUnderscorePosition);
    FIELD(metrics, lStrikeoutSize);
    FIELD(metrics, lStrikeoutPosition);
    FIELD(metrics, sKerningPairs);
    FIELD(metrics, sFamilyClass);
    FIELD(metrics, lMatch);
    FIELD(metrics, FamilyNameAtom);
    FIELD(metrics, FaceNameAtom);
    NESTED(metrics, panose, PrintPANOSE);
}

void PrintAllMetrics(View<FONTMETRICS> array, ULONG elementSize) {
    PrintSizedElements("FONTMETRICS", array, AllThatFit, elementSize, PrintFONTMETRICS);
}

// The caller chooses how much of each structure it wants. With none of it, no probe would bound
// the count.
void FormatFONTMETRICSArray(Address array, ULONG elementSize, ULONG count) {
    FormatPointer(array);
    if (elementSize != 0)
        FormatBuffer(array, SizeOfArray(count, elementSize), PrintAllMetrics, elementSize);
}

void PrintFACENAMEDESC(View<FACENAMEDESC> face) {
    FIELD(face, usSize);
    FIELD(face, usWeightClass);
    FIELD(face, usWidthClass);
    FIELD(face, usReserved);
    FIELD(face, flOptions);
}

void FormatFFDESCSArray(Address array, ULONG count) {
    FormatPointer(array);
    FormatElements<FFDESCS>(array, count, Limit::None, [](ULONG index, View<FFDESCS> font) {
        PrintDetailPrefix("FFDESCS[ %ld ] Family Name:\n", index);
        FormatHexDump(PART(font, szFamilyname).address, FACESIZE);
        PrintDetailPrefix("FFDESCS[ %ld ] Face Name:\n", index);
        FormatHexDump(PART(font, szFacename).address, FACESIZE);
    });
}

void PrintFFDESCS2(View<FFDESCS2> font) {
    FIELD(font, cbLength);
    FIELD(font, cbFacenameOffset);
    PrintTextField("abFamilyName", PART(font, abFamilyName).address);
    PrintTextField("Face Name", font.address + GET(font, cbFacenameOffset));
}

void PrintKERNINGPAIRS(View<KERNINGPAIRS> pair) {
    FIELD(pair, sFirstChar);
    FIELD(pair, sSecondChar);
    FIELD(pair, lKerningAmount);
}

void PrintKERNINGPAIRS16(View<KERNINGPAIRS16> pair) {
    FIELD(pair, sFirstChar);
    FIELD(pair, sSecondChar);
    FIELD(pair, sKerningAmount);
}

void PrintRASTERIZERCAPS(View<RASTERIZERCAPS> capabilities) {
    FIELD(capabilities, cb);
    FIELD(capabilities, ulAvailFlags);
    FIELD(capabilities, ulEnabledFlags);
}

} // namespace

void FormatFATTRS32(PCVOID font) {
    FormatStructure(font, PrintFATTRS, &FATTRS::usRecordLength);
}

void FormatFATTRS16(Pointer16 font) {
    FormatStructure(font, PrintFATTRS, &FATTRS::usRecordLength);
}

void FormatFONTMETRICS32(PCVOID metrics, ULONG size) {
    FormatStructure(metrics, PrintFONTMETRICS, size);
}

void FormatFONTMETRICS16(Pointer16 metrics, ULONG size) {
    FormatStructure(metrics, PrintFONTMETRICS, size);
}

void FormatFONTMETRICSArray32(PCVOID array, ULONG elementSize, ULONG count) {
    FormatFONTMETRICSArray(array, elementSize, count);
}

void FormatFONTMETRICSArray16(Pointer16 array, ULONG elementSize, ULONG count) {
    FormatFONTMETRICSArray(array, elementSize, count);
}

void FormatFACENAMEDESC32(PCVOID face) {
    FormatStructure(face, PrintFACENAMEDESC, &FACENAMEDESC::usSize);
}

void FormatFACENAMEDESC16(Pointer16 face) {
    FormatStructure(face, PrintFACENAMEDESC, &FACENAMEDESC::usSize);
}

void FormatFFDESCSArray32(PCVOID array, ULONG count) {
    FormatFFDESCSArray(array, count);
}

void FormatFFDESCSArray16(Pointer16 array, ULONG count) {
    FormatFFDESCSArray(array, count);
}

void FormatFFDESCS2Array32(PCVOID array, ULONG count) {
    FormatPointer(array);
    if (!ShowsContents() || !IsReadable(array, SizeOfArray(count, sizeof(FFDESCS2))))
        return;
    const Indent deeper;
    View<FFDESCS2> font = Read<FFDESCS2>(array);
    for (ULONG index = 0; index < count && font; ++index) {
        PrintElement("FFDESCS2", index, font, PrintFFDESCS2);
        const ULONG length = GET(font, cbLength);
        if (length == 0)
            break;
        font = Read<FFDESCS2>(font.address + length);
    }
}

void FormatKERNINGPAIRSArray32(PCVOID array, ULONG count) {
    FormatArray(array, count, "KERNINGPAIRS", PrintKERNINGPAIRS, Limit::None);
}

void FormatKERNINGPAIRSArray16(Pointer16 array, ULONG count) {
    FormatArray(array, count, "KERNINGPAIRS", PrintKERNINGPAIRS16, Limit::None);
}

void FormatRASTERIZERCAPS32(PCVOID capabilities) {
    FormatStructure(capabilities, PrintRASTERIZERCAPS, &RASTERIZERCAPS::cb);
}
