// The slowest 8-variable maps tessel_hard_maps has found for the exact analysis, slowest first: mutations of
// dense random maps (70 to 95 % "1", a few "*"), then a few of other shapes that once took long too.
#include "HardMaps.h"

namespace tessel::bench {

// Callers dereference mapOf on these entries without checking it, so both planes of every entry
// must be exactly 64 hex digits; a digit too few or too many would make them read an empty
// optional. The table must also keep at least one entry, because runSpread takes the median and
// the last element of the times it collects. Names become part of the benchmark names in
// ExactBench.cpp, so a new entry needs one of its own. The order carries no meaning for the
// callers: the spread sorts its times, and the search ranks maps by what it measures.
const std::vector<HexMap>& storedHardMaps()
{
    // Being local to the function, the table is built on the first call. ExactBench.cpp makes such
    // a call while its own globals are being initialised, when a table at namespace scope in this
    // file might not have been constructed yet. The entries hold views of string literals, which
    // last as long as the program, so no text is copied. As an example of the layout, digit 5 of
    // hard01 is 7 in the "1" plane and 8 in the "*" plane: cells 20, 21 and 22 are "1" and cell 23
    // is "*".
    static const std::vector<HexMap> kMaps {
        {"hard01", "bffff7dfbcccf7ffadf7fabedef9ef7ffeebfffbdffedeff3ff71fff7ff3ff7f",
         "0000080040200000000000002000000000040000200000000008400000000000"},
        {"hard02", "bffff4efffbff79f7ffefffbfffdfffbffdf7fffe3fffffbfbb3f77bfffbeef7",
         "0000001000000040000100000000000400000000000000000000080000000000"},
        {"hard03", "bffff4efffbff79f7ffffffbdffdffffffdf7fffe3fffffbfbb7f77bfffbeef7",
         "0000001000000040000000002000000000000000000000000000080000000000"},
        {"hard04", "bffff4efffbff79f7ffefffbfffdfffbffdf7fffe3fffffbfbb7f77bfffbeef7",
         "0000001000000040000100000000000400000000000000000000080000000000"},
        {"hard05", "fffff6eff53ff79d5ffffffbfffdffffffdf3fff4bffdffbfbe7f77afffbeee6",
         "0000001000000042000000000000000000000000000020000000080100000011"},
        {"hard06", "bffff4efffbff79f7ffefffbfffdffffffdf7fffe3fffffbfbb7f77bfffbeef7",
         "0000001000000040000100000000000000000000000000000000080000000000"},
        {"hard07", "bf7fffd7fcef77fffdfffabe7efbef7ffecefdfbdf76ffeffef35fff7ffafe7f",
         "0000000000000000000000008000000000010200200000000008000000000000"},
        {"hard08", "bfffffd7fcef77fffdfffabefefbef7feeeefffbdf76efeffff35ffe7ff2fc5f",
         "0000000000000000000000000000000000010000200010000008000100000220"},
        {"hard09", "bffff7dfbcecf7ffedf7fabedef9ef7dfeebfffbdffedfff37f31fff7ff3ff7f",
         "0000080040000000000000002000000200040000200000000808400000000000"},
        {"hard10", "bfffffd7fcef77fffdffbabefef9ef5ffecefffbdf76ffeffff35fef7fe2fc3d",
         "0000000000000000000000000002008000010000200000000008001000000000"},
        {"hard11", "bfffffd7fcef77fffdffbabedef9ef5ffecefffbdf76ffeffff35fef7fe2fc3d",
         "0000000000000000000000002002008000010000200000000008001000000000"},
        {"hard12", "bdffffd7fcef77fffdfffabefef9ef7bfeeebffbdf76ffeffff35fef7ff2fc7f",
         "0200000000000000000000000002000400014000200000000008001000000000"},
        {"hard13", "bfffffd7fcef77fffdfffabefefbef7ffeeefffbdf76ffeffff35bff7ff2fe7f",
         "0000000000000000000000000000000000010000200000000008000000000000"},
        {"hard14", "bf7fefdffce4f7ffe5fffabefefbef7ffeafffda77fefbefffe75ffffff2ff7f",
         "0080100000010000000000000000000000500001080000100008000000000000"},
        {"hard15", "bf7fffdffce4f7ffe5fffabefefbef7ffeafffda77fefbefffe75ffffff2ff7f",
         "0080000000010000000000000000000000500001080000100008000000000000"},
        {"hard16", "bffffeffffbff79f7ffffffbfffdffffffff7fffebffbffbfbb7ffffffffeef7",
         "0000000000000040000000000000000000000000000040000000000000000000"},
        {"hard17", "ff3feb3bdfbf6fbcebdf77fae95bf7fefdfff647befdf7f7cfdf6e37ffb7cf5c",
         "00400440004010410400000012a008010000002001000808302011c8000800a1"},
        {"hard18", "fefffbffefbddffeffeafd7577efcffff5ffff8f73ffffffbff9fdfffffffd6a",
         "0000000000000000000000000000000000000000000000000000000000000000"},
        {"hard19", "fbffefedff7fe7ffdfff57fef7efffff7fff5ffe7e7fffffbfffffbfefdbffef",
         "0000000000000000000000000000000000002000008000000000000000000000"},
        {"hard20", "fda3a7ffb4cfc77df7bbdeef557effb56dffef3afb7ee6d3cd5ef7fbc3fe9bd9",
         "0048100008100002004400000881000880001045040001081021080008000002"},
        {"hard21", "bfffffd7f4ef77fffdffbebedff9ef5ffecefffbdf76ffeffff35fef7fe2fc35",
         "0000000008000000000000002002008000010000200000000008001000000080"},
        {"hard22", "bfeffed7fdef77fffdffbabefff9ef5fdecefffbdf76ffeefff35fe77f62fc3d",
         "0000000000000000000000000002008000010000200000010008001800000000"},
        {"hard23", "bfffffd7f4ef77fffdffbebedff9ef5ffeceffbbdf76ffeffff35fef7fe2fc35",
         "0000000008000000000000002002008000010040200000000008001000000000"},
        {"hard24", "bfffffd7f4ef77fefdffbebedff9ef5ffeceffbbdf76ffeffff35fef7fe2fc35",
         "0000000008000001000000002002008000010040200000000008001000000000"},
        {"hard25", "bfffffd7f4ef77fffdffbebedff9ef5ffeceffbbdf76ffeffff35fef7fe0fc35",
         "0000000008000000000000002002008000010040200000000008001000020000"},
        {"hard26", "bfeffed7fdef77fffdffbabefff9e75fdecefffbdf76ffeefff35fef7f62fc3d",
         "0000000000000000000000000002088000010000200000010008001000000000"},
        {"hard27", "bfffefd7f4ef75fffdffbebedff9ef5ffecefffbdf76ffefeff35fef7fe2fc35",
         "0000100008000200000000002002008000010000200000001008001000000000"},
        {"hard28", "bfffffc7fcef77fffdffbebefff9ef5ffecefffbdf76ffeffff35fef7fe2fc35",
         "0000001000000000000000000002008000010000200000000008001000000000"},
        {"hard29", "bfffffd7fcef77fffde7bebedff96f5ffecefffbdf76ffeffff35fef7fe2fc35",
         "0000000000000000001800002002808000010000200000000008001000000000"},
        {"hard30", "bfeffed7fdef77fffdffbabefff9ef5fdecefffbdf76ffeefff35fef7f62fc3d",
         "0000000000000000000000000002008000010000200000010008001000000000"},
    };
    // Returning a reference is sound because the table is static and outlives the call; callers
    // hold on to it while they loop and index into it. The vector is const, so every caller sees
    // the same entries in the same positions.
    return kMaps;
}

} // namespace tessel::bench
