/*
 * Holds the keyword tables of the export languages and answers which names a file cannot give to a
 * variable or its unit. Keywords and the file's own names are kept apart: isKeyword looks in a
 * fixed table, while namesOfTheFile builds a list that depends on the unit's name. The code that
 * makes names legal asks both, and compares against the second with sameName, so that letter case
 * is treated alike throughout.
 */
#include "export/ReservedWords.h"

#include "map/Utf8Text.h"

#include <algorithm>

namespace tessel {

namespace {

// Both standards are searched as one table, so "logic" is refused although IEEE 1364-2005 alone
// would take it. Words match in exact case: "and" is a keyword here, "AND" is not.
constexpr std::string_view kVerilogKeywords[] = {
    // IEEE 1364-2005
    "always", "and", "assign", "automatic", "begin", "buf", "bufif0", "bufif1", "case", "casex", "casez", "cell",
    "cmos", "config", "deassign", "default", "defparam", "design", "disable", "edge", "else", "end", "endcase",
    "endconfig", "endfunction", "endgenerate", "endmodule", "endprimitive", "endspecify", "endtable", "endtask",
    "event", "for", "force", "forever", "fork", "function", "generate", "genvar", "highz0", "highz1", "if", "ifnone",
    "incdir", "include", "initial", "inout", "input", "instance", "integer", "join", "large", "liblist", "library",
    "localparam", "macromodule", "medium", "module", "nand", "negedge", "nmos", "nor", "noshowcancelled", "not",
    "notif0", "notif1", "or", "output", "parameter", "pmos", "posedge", "primitive", "pull0", "pull1", "pulldown",
    "pullup", "pulsestyle_ondetect", "pulsestyle_onevent", "rcmos", "real", "realtime", "reg", "release", "repeat",
    "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1", "scalared", "showcancelled", "signed", "small", "specify",
    "specparam", "strong0", "strong1", "supply0", "supply1", "table", "task", "time", "tran", "tranif0", "tranif1",
    "tri", "tri0", "tri1", "triand", "trior", "trireg", "unsigned", "use", "uwire", "vectored", "wait", "wand", "weak0",
    "weak1", "while", "wire", "wor", "xnor", "xor",
    // IEEE 1800-2017 adds
    "accept_on", "alias", "always_comb", "always_ff", "always_latch", "assert", "assume", "before", "bind", "bins",
    "binsof", "bit", "break", "byte", "chandle", "checker", "class", "clocking", "const", "constraint", "context",
    "continue", "cover", "covergroup", "coverpoint", "cross", "dist", "do", "endchecker", "endclass", "endclocking",
    "endgroup", "endinterface", "endpackage", "endprogram", "endproperty", "endsequence", "enum", "eventually",
    "expect", "export", "extends", "extern", "final", "first_match", "foreach", "forkjoin", "global", "iff",
    "ignore_bins", "illegal_bins", "implements", "implies", "import", "inside", "int", "interconnect", "interface",
    "intersect", "join_any", "join_none", "let", "local", "logic", "longint", "matches", "modport", "nettype", "new",
    "nexttime", "null", "package", "packed", "priority", "program", "property", "protected", "pure", "rand", "randc",
    "randcase", "randsequence", "ref", "reject_on", "restrict", "return", "s_always", "s_eventually", "s_nexttime",
    "s_until", "s_until_with", "sequence", "shortint", "shortreal", "soft", "solve", "static", "string", "strong",
    "struct", "super", "sync_accept_on", "sync_reject_on", "tagged", "this", "throughout", "timeprecision", "timeunit",
    "type", "typedef", "union", "unique", "unique0", "until", "until_with", "untyped", "var", "virtual", "void",
    "wait_order", "weak", "wildcard", "with", "within"
};

// Every word must be in lower case, because isKeyword lowers the name before it searches; an entry
// with a capital would never match.
constexpr std::string_view kVhdlKeywords[] = { "abs", "access", "after", "alias", "all", "and", "architecture", "array",
    "assert", "assume", "assume_guarantee", "attribute", "begin", "block", "body", "buffer", "bus", "case", "component",
    "configuration", "constant", "context", "cover", "default", "disconnect", "downto", "else", "elsif", "end",
    "entity", "exit", "fairness", "file", "for", "force", "function", "generate", "generic", "group", "guarded", "if",
    "impure", "in", "inertial", "inout", "is", "label", "library", "linkage", "literal", "loop", "map", "mod", "nand",
    "new", "next", "nor", "not", "null", "of", "on", "open", "or", "others", "out", "package", "parameter", "port",
    "postponed", "private", "procedure", "process", "property", "protected", "pure", "range", "record", "register",
    "reject", "release", "rem", "report", "restrict", "restrict_guarantee", "return", "rol", "ror", "select",
    "sequence", "severity", "shared", "signal", "sla", "sll", "sra", "srl", "strong", "subtype", "then", "to",
    "transport", "type", "unaffected", "units", "until", "use", "variable", "view", "vmode", "vprop", "vunit", "wait",
    "when", "while", "with", "xnor", "xor" };

// Keywords that start with "_", such as _Bool, need no entry: a variable's name gets "v" in front
// before it is tested, and a unit name that does not start with a letter is refused earlier. The
// <iso646.h> names are macros in C, so a parameter called "and" would break once that header is
// included.
constexpr std::string_view kCKeywords[] = { "alignas", "alignof", "auto", "bool", "break", "case", "char", "const",
    "constexpr", "continue", "default", "do", "double", "else", "enum", "extern", "false", "float", "for", "goto", "if",
    "inline", "int", "long", "nullptr", "register", "restrict", "return", "short", "signed", "sizeof", "static",
    "static_assert", "struct", "switch", "thread_local", "true", "typedef", "typeof", "typeof_unqual", "union",
    "unsigned", "void", "volatile", "while",
    // <iso646.h>
    "and", "and_eq", "bitand", "bitor", "compl", "not", "not_eq", "or", "or_eq", "xor", "xor_eq" };

// Taking the array by reference lets the compiler deduce its length, so one function serves all
// the tables. The search is linear, so a new word can go anywhere in its table.
template <std::size_t N> bool holds(const std::string_view (&words)[N], std::string_view name)
{
    return std::find(std::begin(words), std::end(words), name) != std::end(words);
}

} // namespace

bool isKeyword(std::string_view name, ExportFormat format)
{
    // There is no default case, so a compiler can warn when a new format is added without a
    // decision here.
    switch (format) {
    case ExportFormat::Verilog:
        return holds(kVerilogKeywords, name);
    case ExportFormat::Vhdl:
        // "AND", "And" and "and" all match the entry "and".
        return holds(kVhdlKeywords, asciiLower(name));
    case ExportFormat::C:
        return holds(kCKeywords, name);
    case ExportFormat::Latex:
        return false;
    }
    return false;
}

std::vector<std::string> namesOfTheFile(ExportFormat format, std::string_view unitName)
{
    // The unit's name must stay the first entry: unitNameFault skips that position so as not to
    // compare a unit with itself.
    std::vector<std::string> names { std::string(unitName) };
    switch (format) {
    case ExportFormat::Verilog:
        names.emplace_back(kHdlOutput);
        break;
    // These are ordinary identifiers rather than keywords, so isKeyword lets them through and only
    // this list keeps a variable off them. A variable "IEEE" matches "ieee" in sameName and is
    // written IEEE_2.
    case ExportFormat::Vhdl:
        // The port list names the type std_logic after each port: a port of that name would hide it.
        for (const std::string_view name :
            { kHdlOutput, kVhdlArchitecture, std::string_view("ieee"), std::string_view("std"),
                std::string_view("work"), std::string_view("std_logic"), std::string_view("std_logic_1164") })
            names.emplace_back(name);
        break;
    case ExportFormat::C:
        // The guard depends on the unit: for f the list is "f" and "TESSEL_F_EXPORT_H".
        names.push_back(cHeaderGuard(unitName));
        break;
    case ExportFormat::Latex:
        break;
    }
    return names;
}

std::string cHeaderGuard(std::string_view unitName)
{
    // The unit name is put in upper case between a fixed prefix and suffix, so half_adder gives
    // TESSEL_HALF_ADDER_EXPORT_H.
    return "TESSEL_" + asciiUpper(unitName) + "_EXPORT_H";
}

bool sameName(std::string_view a, std::string_view b, ExportFormat format)
{
    // Lowering both sides makes "Sum" and "SUM" one name in VHDL, while in Verilog and C they stay
    // two.
    return format == ExportFormat::Vhdl ? asciiLower(a) == asciiLower(b) : a == b;
}

} // namespace tessel
