/*
 * Keeps the Russian and English texts that go with the statistics filters and their tab sheets:
 * short names, chart feet, sheet captions and a few messages. Rows of literals are turned into
 * owning records once, at the first request; a foot is taken from the fixed table when the filter
 * has a row there and is otherwise assembled from the filter number. The filter lookup works by
 * index arithmetic, so it depends on the order and completeness of the short-name table, while the
 * sheet lookup compares names. The remaining functions build a fresh text on each call and share
 * no changing state.
 */
#include "texts/filter_texts.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvex::texts {

namespace {

// One row of the two filter tables below, kShortNames and kFixedFeet. The pointers refer to string
// literals, which live as long as the program, so rows can be constexpr and nothing has to be
// freed. buildFilterTexts copies the characters into owning strings, and callers never receive a
// TextPair.
struct TextPair {
    // The filter number that joins the two tables. In kShortNames the numbers must ascend, occur
    // once each and skip only 25..30, because findFilterText computes the row from the number. In
    // kFixedFeet the order does not matter, since it is searched; if a number stood there twice,
    // the first row would win.
    int number;
    const char* ru;
    const char* en;
};

// The short names of the registry, in ascending filter number. Inside a name \" is a double quote.
constexpr TextPair kShortNames[] = {
    // TabSheet1
    {1, "max. \"n\"", "max. \"n\""},
    {2, "min.\"n\"", "min.\"n\""},
    {3, "max.\"n\"-min.\"n\"", "max.\"n\"-min.\"n\""},
    {4, "сумма 2-х цифр", "sum of 2d dig"},
    {5, "соч.чисел даты", "date numbers comb"},
    {6, "кол. четных", "amt. even"},
    {7, "кол множит (17)", "amt of factor(17)"},
    {8, "кол множит (19)", "amt of factor(19)"},
    {9, "кол-во цифр (0-9)", "amt. of digits(0-9)"},
    {10, "min|Nn-(Nn-1)|", "min|Nn-(Nn-1)|"},
    {11, "кол. простых чис.", "amt. primes"},
    {12, "кол множит (2)", "amt of factor(2)"},
    {13, "кол множит (3)", "amt of factor(3)"},
    {14, "кол множит (5)", "amt of factor(5)"},
    {15, "n/m нацело", "n/m completely"},
    {16, "кол множит (7)", "amt of factor(7)"},
    {17, "кол множит (11)", "amt of factor(11)"},
    {18, "кол множит (13)", "amt of factor(13)"},
    {19, "кол.|(m-n)=1|", "amt.|(m-n)=1|"},
    {20, "кол.|(m-n)=2|", "amt.|(m-n)=2|"},
    {21, "играет десятков", "plays a dozen"},
    {22, "кол. из (0,3,6,8,9)", "amt.from (0,3,6,8,9)"},
    {23, "кол. из (1,4,5,7)", "amt.from (1,4,5,7)"},
    {24, "кол из (1,2,3,5,8..)", "amt.from (1,2,3,5,8..)"},
    // TabSheet2
    {31, "Дата тир. |mod=9", "Draw date | mod=9"},
    {32, "1му числу тир(N-1)", "1t numb in draw(N-1)"},
    {33, "2му числу тир(N-1)", "2d numb in draw(N-1)"},
    {34, "3му числу тир(N-1)", "3d numb in draw(N-1)"},
    {35, "4му числу тир(N-1)", "4h numb in draw(N-1)"},
    {36, "5му числу тир(N-1)", "5h numb in draw(N-1)"},
    {37, "1му числу тир(N-2)", "1t numb in dr(N-2)"},
    {38, "2му числу тир(N-2)", "2d numb in dr(N-2)"},
    {39, "3му числу тир(N-2)", "3d numb in dr(N-2)"},
    {40, "4му числу тир(N-2)", "4h numb in dr(N-2)"},
    {41, "5му числу тир(N-2)", "5h numb in dr(N-2)"},
    {42, "1му числу тир(N-3)", "1t numb in dr(N-3)"},
    {43, "2му числу тир(N-3)", "2d numb in dr(N-3)"},
    {44, "3му числу тир(N-3)", "3d numb in dr(N-3)"},
    {45, "4му числу тир(N-3)", "4h numb in dr(N-3)"},
    {46, "5му числу тир(N-3)", "5h numb in dr(N-3)"},
    {47, "1му числу тир(N-4)", "1t numb in draw(N-4)"},
    {48, "2му числу тир(N-4)", "2d numb in dr(N-4)"},
    {49, "3му числу тир(N-4)", "3d numb in dr(N-4)"},
    {50, "4му числу тир(N-4)", "4h numb in dr(N-4)"},
    {51, "5му числу тир(N-4)", "5h numb in dr(N-4)"},
    {52, "6му числу тир(N-1)", "6h numb in dr(N-1)"},
    {53, "6му числу тир(N-2)", "6h numb in dr(N-2)"},
    {54, "6му числу тир(N-3)", "6h numb in dr(N-2)"},
    // TabSheet3
    {55, "2-я позиция", "2d position"},
    {56, "Дата тир. | mod=9", "Draw date |mod=9 "},
    {57, "2му числу тир(N-1)", "2d numb in dr(N-1)"},
    {58, "3му числу тир(N-1)", "3d numb in dr(N-1)"},
    {59, "4му числу тир(N-1)", "4h numb in dr(N-1)"},
    {60, "5му числу тир(N-1)", "5h numb in dr(N-1)"},
    {61, "1му числу тир(N-2)", "1t numb in dr(N-2)"},
    {62, "2му числу тир(N-2)", "2d numb in dr(N-2)"},
    {63, "3му числу тир(N-2)", "3d numb in dr(N-2)"},
    {64, "4му числу тир(N-2)", "4h numb in dr(N-2)"},
    {65, "5му числу тир(N-2)", "5h numb in dr(N-2)"},
    {66, "1му числу тир(N-3)", "1t numb in dr(N-3)"},
    {67, "2му числу тир(N-3)", "2d numb in dr(N-3)"},
    {68, "3му числу тир(N-3)", "3d numb in dr(N-3)"},
    {69, "4му числу тир(N-3)", "4h numb in dr(N-3)"},
    {70, "5му числу тир(N-3)", "5h numb in dr(N-3)"},
    {71, "1му числу тир(N-4)", "1t numb in dr(N-4)"},
    {72, "2му числу тир(N-4)", "2d numb in dr(N-4)"},
    {73, "3му числу тир(N-4)", "3h numb in dr(N-4)"},
    {74, "4му числу тир(N-4)", "4d numb in dr(N-4)"},
    {75, "5му числу тир(N-4)", "5h numb in dr(N-4)"},
    {76, "6му числу тир(N-1)", "6h numb in dr(N-1)"},
    {77, "6му числу тир(N-2)", "6h numb in dr(N-2)"},
    {78, "6му числу тир(N-3)", "6h numb in dr(N-3)"},
    // TabSheet4
    {79, "3-я позиция", "3d position"},
    {80, "Дата тир. | mod=9", "Draw date. |mod=9"},
    {81, "2му числу тир(N-1)", "2d numb in dr(N-1)"},
    {82, "3му числу тир(N-1)", "3d numb in dr(N-1)"},
    {83, "4му числу тир(N-1)", "4h numb in dr(N-1)"},
    {84, "5му числу тир(N-1)", "5h numb in dr(N-1)"},
    {85, "1му числу тир(N-2)", "1t numb in dr(N-2)"},
    {86, "2му числу тир(N-2)", "2d numb in dr(N-2)"},
    {87, "3му числу тир(N-2)", "3d numb in dr(N-2)"},
    {88, "4му числу тир(N-2)", "4h numb in dr(N-2)"},
    {89, "5му числу тир(N-2)", "5h numb in dr(N-2)"},
    {90, "1му числу тир(N-3)", "1t numb in dr(N-3)"},
    {91, "2му числу тир(N-3)", "2d numb in dr(N-3)"},
    {92, "3му числу тир(N-3)", "3d numb in dr(N-3)"},
    {93, "4му числу тир(N-3)", "4h numb in dr(N-3)"},
    {94, "5му числу тир(N-3)", "5h numb in dr(N-3)"},
    {95, "1му числу тир(N-4)", "1t numb in dr(N-4)"},
    {96, "2му числу тир(N-4)", "2d numb in dr(N-4)"},
    {97, "3му числу тир(N-4)", "3d numb in dr(N-4)"},
    {98, "4му числу тир(N-4)", "4h numb in dr(N-4)"},
    {99, "5му числу тир(N-4)", "5h numb in dr(N-4)"},
    {100, "6му числу тир(N-1)", "6h numb in dr(N-1)"},
    {101, "6му числу тир(N-2)", "6h numb in dr(N-2)"},
    {102, "6му числу тир(N-3)", "6h numb in dr(N-3)"},
    // TabSheet5
    {103, "4-я позиция", "4th position"},
    {104, "Дата тир. | mod=9", "Draw date. |mod=9"},
    {105, "2му числу тир(N-1)", "2d numb in dr(N-1)"},
    {106, "3му числу тир(N-1)", "3d numb in dr(N-1)"},
    {107, "4му числу тир(N-1)", "4h numb in dr(N-1)"},
    {108, "5му числу тир(N-1)", "5h numb in dr(N-1)"},
    {109, "1му числу тир(N-2)", "1t numb in dr(N-2)"},
    {110, "2му числу тир(N-2)", "2d numb in dr(N-2)"},
    {111, "3му числу тир(N-2)", "3d numb in dr(N-2)"},
    {112, "4му числу тир(N-2)", "4h numb in dr(N-2)"},
    {113, "5му числу тир(N-2)", "5h numb in dr(N-2)"},
    {114, "1му числу тир(N-3)", "1t numb in dr(N-3)"},
    {115, "2му числу тир(N-3)", "2d numb in dr(N-3)"},
    {116, "3му числу тир(N-3)", "3d numb in dr(N-3)"},
    {117, "4му числу тир(N-3)", "4h numb in dr(N-3)"},
    {118, "5му числу тир(N-3)", "5h numb in dr(N-3)"},
    {119, "1му числу тир(N-4)", "1t numb in dr(N-4)"},
    {120, "2му числу тир(N-4)", "2d numb in dr(N-4)"},
    {121, "3му числу тир(N-4)", "3d numb in dr(N-4)"},
    {122, "4му числу тир(N-4)", "4h numb in dr(N-4)"},
    {123, "5му числу тир(N-4)", "5h numb in dr(N-4)"},
    {124, "6му числу тир(N-1)", "6h numb in dr(N-1)"},
    {125, "6му числу тир(N-2)", "6h numb in dr(N-2)"},
    {126, "6му числу тир(N-3)", "6h numb in dr(N-3)"},
    // TabSheet6
    {127, "5-я позиция", "5th position"},
    {128, "Дата тир. | mod=9", "Draw date. |mod=9"},
    {129, "2му числу тир(N-1)", "2d numb in dr(N-1)"},
    {130, "3му числу тир(N-1)", "3d numb in dr(N-1)"},
    {131, "4му числу тир(N-1)", "4h numb in dr(N-1)"},
    {132, "5му числу тир(N-1)", "5h numb in dr(N-1)"},
    {133, "1му числу тир(N-2)", "1t numb in dr(N-2)"},
    {134, "2му числу тир(N-2)", "2d numb in dr(N-2)"},
    {135, "3му числу тир(N-2)", "3d numb in dr(N-2)"},
    {136, "4му числу тир(N-2)", "4h numb in dr(N-2)"},
    {137, "5му числу тир(N-2)", "5h numb in dr(N-2)"},
    {138, "1му числу тир(N-3)", "1t numb in dr(N-3)"},
    {139, "2му числу тир(N-3)", "2d numb in dr(N-3)"},
    {140, "3му числу тир(N-3)", "3d numb in dr(N-3)"},
    {141, "4му числу тир(N-3)", "4h numb in dr(N-3)"},
    {142, "5му числу тир(N-3)", "5h numb in dr(N-3)"},
    {143, "1му числу тир(N-4)", "1t numb in dr(N-4)"},
    {144, "1му числу тир(N-4)", "1t numb in dr(N-4)"},
    {145, "2му числу тир(N-4)", "2d numb in dr(N-4)"},
    {146, "3му числу тир(N-4)", "3d numb in dr(N-4)"},
    {147, "4му числу тир(N-4)", "4h numb in dr(N-4)"},
    {148, "6му числу тир(N-1)", "6h numb in dr(N-1)"},
    {149, "6му числу тир(N-2)", "6h numb in dr(N-2)"},
    {150, "6му числу тир(N-3)", "6h numb in dr(N-3)"},
    // TabSheet7
    {151, "n1 / n(Max)", "n1 / n(Max)"},
    {152, "ц. даты в n1/nM", "date dig. in n1/nM"},
    {153, "n2 / n(Max)", "n2 / n(Max)"},
    {154, "ц. даты в n2/nM", "date dig. in n2/nM"},
    {155, "n3 / n(Max)", "n3 / n(Max)"},
    {156, "ц. даты в n3/nM", "date dig. in n3/nM"},
    {157, "n4 / n(Max)", "n4 / n(Max)"},
    {158, "ц. даты в n4/nM", "date dig. in n4/nM"},
    {159, "n5 / n(Max)", "n5 / n(Max)"},
    {160, "ц. даты в n5/nM", "date dig. in n5/nM"},
    {161, "n1 / сумма(n)", "n1 / sum(n)"},
    {162, "ц. даты в n1/сум(n)", "date dig. in n1/sum(n)"},
    {163, "n2/сум(n)", "n2 / sum(n)"},
    {164, "ц. даты в n2/сум(n)", "date dig. in n2/sum(n)"},
    {165, "n3/сум(n)", "n3 / sum(n)"},
    {166, "ц. даты в n3/сум(n)", "date dig. in n3/sum(n)"},
    {167, "n4/сум(n)", "n4 / sum(n)"},
    {168, "ц. даты в n4/сум(n)", "date dig. in n4/sum(n)"},
    {169, "n5/сум(n)", "n5 / sum(n)"},
    {170, "ц. даты в n5/сум(n)", "date dig. in n5/sum(n)"},
    {171, "nMax / сум(n)", "nMax / sum(n)"},
    {172, "ц. даты в nM/сум(n)", "date dig. in nM/sum(n)"},
    {173, "цифр n6 в дате", "digits of n6 in date"},
    {174, "ц. даты в 9/n6", "date dig. in 9/n6"},
    // TabSheet8
    {175, "из (N-1)", "from (N-1)"},
    {176, "из (N-2)", "from (N-2)"},
    {177, "из (N-3)", "from (N-3)"},
    {178, "из (N-4)", "from (N-4)"},
    {179, "из (N-1 и -2)", "from (N-1 && -2)"},
    {180, "из (N-1 и -3)", "from (N-1 && -3)"},
    {181, "из (N-1 и -4)", "from (N-1 && -4)"},
    {182, "из (N-2 и -3)", "from (N-2 && -3)"},
    {183, "из (N-2 и -4)", "from (N-2 && -4)"},
    {184, "из (N-3 и -4)", "from (N-3 && -4)"},
    {185, "из (N-1 и-2 и-3)", "from (N-1 &&-2 &&-3)"},
    {186, "из (N-1и...и-4)", "from (N-1&&...&&-4)"},
    {187, "из (N-1и...и-5)", "from (N-1&&...&&-5)"},
    {188, "из (N-1и...и-6)", "from (N-1&&...&&-6)"},
    {189, "из (N-1и...и-7)", "from (N-1&&...&&-7)"},
    {190, "из (N-1и..и-8)", "from (N-1&&..&&-8)"},
    {191, "из (N-1и...и-9)", "from (N-1&&..&&-9)"},
    {192, "из (N-1и...и-10)", "from (N-1&&..&&-10)"},
    {193, "из (N-2,и-3,и-4)", "from (N-2,&&-3,&&-4)"},
    {194, "из (N-3,и-4,и-5)", "from (N-3,&&-4,&&-5)"},
    {195, "из (N-4,и-5,и-6)", "from (N-4,&&-5,&&-6)"},
    {196, "из (N-5,и-6,и-7)", "from (N-5,&&-6,&&-7)"},
    {197, "из (N-6,и-7,и-8)", "from (N-6,&&-7,&&-8)"},
    {198, "из (N-7,и-8,и-9)", "from (N-7,&&-8,&&-9)"},
    // TabSheet9
    {199, "Дата тир. | mod=9", "Draw date | mod=9"},
    {200, "Дата|9+числа|9", "Date|9+digits|9"},
    {201, "2е число тир(N-1)", "2d numb in dr(N-1)"},
    {202, "3е число тир(N-1)", "3d numb in dr(N-1)"},
    {203, "4е число тир(N-1)", "4h numb in dr(N-1)"},
    {204, "5е число тир(N-1)", "5h numb in dr(N-1)"},
    {205, "1е число тир(N-2)", "1t numb in dr(N-2)"},
    {206, "2е число тир(N-2)", "2d numb in dr(N-2)"},
    {207, "3е число тир(N-2)", "3d numb in dr(N-2)"},
    {208, "4е число тир(N-2)", "4h numb in dr(N-2)"},
    {209, "5е число тир(N-2)", "5h numb in dr(N-2)"},
    {210, "1е число тир(N-3)", "1t numb in dr(N-3)"},
    {211, "2е число тир(N-3)", "2d numb in dr(N-3)"},
    {212, "3е число тир(N-3)", "3d numb in dr(N-3)"},
    {213, "4е число тир(N-3)", "4h numb in dr(N-3)"},
    {214, "5е число тир(N-3)", "5h numb in dr(N-3)"},
    {215, "1е число тир(N-4)", "1t numb in dr(N-4)"},
    {216, "2е число тир(N-4)", "2d numb in dr(N-4)"},
    {217, "3е число тир(N-4)", "3d numb in dr(N-4)"},
    {218, "4е число тир(N-4)", "4h numb in dr(N-4)"},
    {219, "5е число тир(N-4)", "5h numb in dr(N-4)"},
    {220, "6е число тир(N-1)", "6h numb in dr(N-1)"},
    {221, "6е число тир(N-2)", "6h numb in dr(N-2)"},
    {222, "6е число тир(N-3)", "6h numb in dr(N-3)"},
    // TabSheet10
    {223, "кол из (1-6-8)", "amt from (1-6-8)"},
    {224, "кол из (3-5-7)", "amt from (3-5-7)"},
    {225, "кол из (2-4-9)", "amt from (2-4-9)"},
    {226, "кол из (2-7-9)", "amt from (2-7-9)"},
    {227, "кол из (4-6-8)", "amt from (4-6-8)"},
    {228, "кол из (1-3-5)", "amt from (1-3-5)"},
    {229, "кол из (2-4-6)", "amt from (2-4-6)"},
    {230, "кол из (1-3-8)", "amt from (1-3-8)"},
    {231, "кол из (5-7-9)", "amt from (5-7-9)"},
    {232, "кол из (1-3-4-5-7)", "amt from (1-3-4-5-7)"},
    {233, "кол из (1-3-6-7-9)", "amt from (1-3-6-7-9)"},
    {234, "кол из (1-2-4-7-8)", "amt from (1-2-4-7-8)"},
    {235, "кол из (1-5-7-8)", "amt from (1-5-7-8)"},
    {236, "кол из (2-3-6-9)", "amt from (2-3-6-9)"},
    {237, "кол из (1-3-4-5-7-8)", "amt from (1-3-4-5-7-8)"},
    {238, "кол из (4-5-7-8)", "amt from (4-5-7-8)"},
    {239, "кол из (3-6-9)", "amt from (3-6-9)"},
    {240, "кол из (1-3-4)", "amt from (1-3-4)"},
    {241, "кол из (3-7-9)", "amt from (3-7-9)"},
    {242, "кол из (1-4-7)", "amt from (1-4-7)"},
    {243, "кол из (2-5-8)", "amt from (2-5-8)"},
    {244, "кол из (1-5-9)", "amt from (1-5-9)"},
    {245, "кол из (1-3-5-7-9)", "amt from (1-3-5-7-9)"},
    // TabSheet12
    {246, "2е - 1е", "2d - 1st"},
    {247, "3е - 1е", "3d - 1st"},
    {248, "4е - 1е", "4th - 1st"},
    {249, "5е - 1е", "5th - 1st"},
    {250, "6е - 1е", "6th - 1st"},
    {251, "3е - 2е", "3d - 2d"},
    {252, "4е - 2е", "4th - 2d"},
    {253, "5е - 2е", "5th - 2d"},
    {254, "6е - 2е", "6th - 2d"},
    {255, "4е - 3е", "4th - 3d"},
    {256, "5е - 3е", "5th - 3d"},
    {257, "6е - 3е", "6th - 3d"},
    {258, "5е - 4е", "5th - 4th"},
    {259, "6е - 4е", "6th - 4th"},
    {260, "6е - 5е", "6th - 5th"},
    {261, "сумма разностей", "sum of differences"},
    {262, "1е - средн (от 1го)", "1t-average of 1t"},
    {263, "2е - средн (от 2го)", "2d-average of 2d"},
    {264, "3е - средн (от 3го)", "3d-average of 3d"},
    {265, "4е - средн (от 4го)", "4h-average of 4h"},
    {266, "5е - средн (от 5го)", "5h-average of 5h"},
    {267, "6е - средн (от 6го)", "6h-average of 6h"},
    // TabSheet13
    {268, "цифр даты в тир", "date dig. in draw"},
    {269, "доп к цифрам даты", "app to date dig."},
    {270, "кол \"1\"", "amt \"1\""},
    {271, "кол \"2\"", "amt \"2\""},
    {272, "кол \"3\"", "amt \"3\""},
    {273, "кол \"4\"", "amt \"4\""},
    {274, "кол \"5\"", "amt \"5\""},
    {275, "кол \"6\"", "amt \"6\""},
    {276, "кол \"7\"", "amt \"7\""},
    {277, "кол \"8\"", "amt \"8\""},
    {278, "кол \"9\"", "amt \"9\""},
    {279, "кол \"0\"", "amt \"0\""},
    {280, "пол. число мод5", "tot. numb mod5"},
    {281, "пол. число мод6", "tot. numb mod6"},
    {282, "пол. число мод7", "tot. numb mod7"},
    {283, "пол. число мод8", "tot. numb mod8"},
    {284, "пол. число мод9", "tot. numb mod9"},
    {285, "пол. число мод10", "tot. numb mod10"},
    {286, "пол. число мод11", "tot. numb mod11"},
    {287, "пол. число мод12", "tot. numb mod12"},
    // TabSheet16
    {288, "сумма чисел", "sum of numb."},
    {289, "сум. разностей", "sum of differen."},
    {290, "сумма цифр", "summ of dig."},
    {291, "с.цифр|Мдаты", "summ.dig|М date"},
    {292, "с.цифр|М дня", "summ.dig|М day"},
    {293, "кучность", "grouping"},
};

// Chart foot texts that are fixed texts. The filters missing here build their foot from the rules below.
constexpr TextPair kFixedFeet[] = {
    {1, "Максимальные числа для каждого тиража. ", "Maximum number in the draw"},
    {2, "Минимальные числа для каждого тиража.", "The minimum number in a draw"},
    {3, "Разность между максимальным и минимальным числом тиража",
     "The difference between the maximum and minimum digits of draw"},
    {4, "Сумма ВТОРЫХ ЦИФР всех чисел для тиража.", "The sum of SECOND DIGITS of all numbers for the draw."},
    {5, "Количество чисел тиража, = перестановкам из цифр даты.",
     "Amount of draw numbers, which are combinations of numbers from date"},
    {6, "Всего ЧЕТНЫХ чисел в каждом тираже.", "Amount of even numbers in every draw"},
    {9, "Цифр из ряда 1,2,3,..9 участвует в тираже.", "The amount of digits from 0 to 9 in draw"},
    {10, "Минимальная разность между числами тиража.",
     "The minimum difference between adjacent digits of draw"},
    {11, "Количество простых чисел в тираже.", "Amount of prime numbers in draw"},
    {15, "Чисел с условием \"n/m нацело\"", "Numbers with the condition \"n/m strained\""},
    {19, "Количество \"два числа- подряд\" в тираже.", "Amount of \"two-row number\" in draw"},
    {20, "Количество вариантов: \"разность двух чисел=2\"",
     "The number of variants: \"the difference of two numbers is equal to 2\""},
    {21, "Количество \"играющих\" десятков в тираже.", "The number of the \"playing\" tens in draw."},
    {22, "Количество цифр из ряда (0,3,6,8,9).", "Amount of digits of a series (0,3,6,8,9)."},
    {23, "Количество цифр из ряда (1,4,5,7).", "Amount of digits of a series (1,4,5,7)."},
    {24, "Кол-во чисел из ряда (1,2,3,5,8,13,21,34).",
     "Amount of digits from a series (1,2,3,5,8,13,21,34)."},
    {55, "2-я позиция для каждого тиража", "2nd position for each draw"},
    {79, "3-я позиция для каждого тиража", "3d position for each draw"},
    {103, "4-я позиция для каждого тиража", "4-th position for the draw."},
    {127, "5-я позиция для каждого тиража", "5th position for each draw"},
    {151, "[n(1-е) / n(max)]x100 для тиража.", "[n(1-st) / n(max)]x100 in the draw."},
    {152, "Цифр даты в (n1/n(Max))x100 для тиража", "Date numbers in (n1/n(Max))x100 for draw"},
    {153, "[n(2-е) / n(max)]x100 для тиража.", "[n(2-nd) / n(max)]x100 in the draw."},
    {154, "Цифр даты в (n2/n(Max))x100 для тиража", "Date numbers in (n2/n(Max))x100 for draw"},
    {155, "[n(3-е) / n(max)]x100 для тиража.", "[n(3-d) / n(max)]x100 in the draw."},
    {156, "Цифр даты в (n3/n(Max))x100 для тиража", "Date numbers in (n3/n(Max))x100 for draw"},
    {157, "[n(4-е) / n(max)]x100 для тиража.", "[n(4-th) / n(max)]x100 in the draw."},
    {158, "Цифр даты в (n4/n(Max))x100 для тиража", "Date numbers in (n4/n(Max))x100 for draw"},
    {159, "[n(5-е) / n(max)]x100 для тиража.", "[n(5-th) / n(max)]x100 in the draw."},
    {160, "Цифр даты в (n5/Max)x100 для тиража", "Date numbers in (n5/Max)x100 for draw"},
    {161, "[ n1/summ(n) ]x100 для каждого тиража.", "[ n1/summ(n) ]x100 for the draw."},
    {162, "Цифр даты в (n1 / sum(n))x1000 для тиража.", "Date numbers in (n1/sum(n))x1000 for the draw."},
    {163, "(n2/sum(n))x100 для тиража.", "(n2/sum(n))x100 for the draw."},
    {164, "Цифр даты в (n2/sum(n))x1000 для тиража.", "Date numbers in (n2/sum(n))x1000 for the draw."},
    {165, "[n3/summ(n)]x100 для каждого тиража.", "[n3/summ(n)]x100 for the draw."},
    {166, "Цифр даты в (n3/sum(n))x1000 для тиража.", "Date numbers in (n3/sum(n))x1000 for the draw."},
    {167, "[n4/sum(n)]x100 для тиража.", "[n4/sum(n)]x100 for the draw."},
    {168, "Цифр даты в (n4/sum(n))x1000 для тиража.", "Date numbers in (n4/sum(n))x1000 for the draw."},
    {169, "[n5/sum(n)]x100 для тиража.", "[n5/sum(n)]x100 for the draw."},
    {170, "Цифр даты в (n5/sum(n))x1000 для тиража.", "Date numbers in (n5/sum(n))x1000 for the draw."},
    {171, "[nMax/summ(n)]x100 для каждого тиража.", "[nMax/summ(n)]x100 for the draw."},
    {172, "Цифр даты в [nM/sum(n)]x1000 для тиража.", "Date numbers in [nM/sum(n)]x1000 for the draw."},
    {173, "Цифр даты в [nMax] для тиража.", "Date numbers in [nMax] for the draw."},
    {174, "Цифр даты в (9/nMax) для тиража.", "Date numbers in (9/nMax) for the draw."},
    {175, "Повторилось чисел из тиража с N=N-1", "Repeatation of the  numbers in draw with N=N-1"},
    {176, "Повторилось чисел из тиража с N=N-2", "Repeatation of the  numbers in draw with N=N-2"},
    {177, "Повторилось чисел из тиража с N=N-3", "Repeatation of the  numbers in draw with N=N-3"},
    {178, "Повторилось чисел из тиража с N=N-4", "Repeatation of the  numbers in draw with N=N-4"},
    {179, "Повторилось чисел из тиражей с N=(N-1 и N-2)", " Numbers repeats in draws with N=(N-1 and N-2)"},
    {180, "Чисел тиража повторилось из тиражей (N-1 и N-3)", "Numbers repeats in draws with N=(N-1 and N-3)"},
    {181, "Чисел тиража повторилось из тиражей (N-1 и N-4)", "Numbers repeats in draws with N=(N-1 and N-4)"},
    {182, "Чисел тиража повторилось из тиражей (N-2 и N-3)",
     " Numbers repeats in draws with N=(N-2 and N-3)"},
    {183, "Чисел тиража повторилось из тиражей (N-2 и N-4)",
     "Quantity of the numbers repeats from draws with (N-2 and N-4)"},
    {184, "Чисел тиража повторилось из тиражей (N-3 и N-4)",
     "Quantity of the numbers repeats from draws with (N-3 and N-4)"},
    {185, "Чисел тиража повторилось из тиражей (N-1 и N-2 и N-3)",
     "Quantity of the numbers repeats from draws with (N-1 and N-2 and N-3)"},
    {186, "Чисел тиража повторилось из тиражей (N-1 и ... и N-4)",
     "Quantity of the numbers repeats from draws with (N-1 and ... and N-4)"},
    {187, "Чисел тиража повторилось из тиражей (N-1 и ... и N-5)",
     "Quantity of the numbers repeats from draws with (N-1 and ... and N-5)"},
    {188, "Чисел тиража повторилось из тиражей (N-1 и ... и N-6)",
     "Quantity of the numbers repeats from draws with (N-1 and ... and N-6)"},
    {189, "Чисел тиража повторилось из тиражей (N-1 и ... и N-7)",
     "Quantity of the numbers repeats from draws with (N-1 and ... and N-7)"},
    {190, "Чисел тиража повторилось из тиражей (N-1 и ... и N-8)",
     "Quantity of the numbers repeats from draws with (N-1 and ... and N-8)"},
    {191, "Чисел тиража повторилось из тиражей (N-1 и ... и N-9)",
     "Quantity of the numbers repeats from draws with (N-1 and ... and N-9)"},
    {192, "Чисел тиража повторилось из тиражей (N-1 и ... и N-10)",
     "Quantity of the numbers repeats from draws with (N-1 and ... and N-10)"},
    {193, "Чисел тиража повторилось из тиражей (N-2 и N-3 и N-4)",
     "Quantity of the numbers repeats from draws with (N-2 and N-3 and N-4)"},
    {194, "Чисел тиража повторилось из тиражей (N-3 и N-4 и N-5)",
     "Quantity of the numbers repeats from draws with (N-3 and N-4 and N-5)"},
    {195, "Чисел тиража повторилось из тиражей (N-4 и N-5 и N-6)",
     "Quantity of the numbers repeats from draws with (N-4 and N-5 and N-6)"},
    {196, "Чисел тиража повторилось из тиражей (N-5 и N-6 и N-7)",
     "Quantity of the numbers repeats from draws with (N-5 and N-6 and N-7)"},
    {197, "Чисел тиража повторилось из тиражей (N-6 и N-7 и N-8)",
     "Quantity of the numbers repeats from draws with (N-6 and N-7 and N-8)"},
    {198, "Чисел тиража повторилось из тиражей (N-7 и N-8 и N-9)",
     "Quantity of the numbers repeats from draws with (N-7 and N-8 and N-9)"},
    {200, "Количество совпадений чисел тиража (mod=9) и Числа Полной Даты (mod=9)",
     "The number of coincidences draw numbers (mod= 9) and including full dates (mod= 9)"},
    {246, "Разность между 2-м и 1-м числом ранжированного тиража",
     "The difference between the 2nd and 1st numbers of ranked draw"},
    {247, "Разность между 3-м и 1-м числом ранжированного тиража",
     "The difference between the 3d and 1st numbers of ranked draw"},
    {248, "Разность между 4-м и 1-м числом ранжированного тиража",
     "The difference between the 4th and 1st numbers of ranked draw"},
    {249, "Разность между 5-м и 1-м числом ранжированного тиража",
     "The difference between the 5th and 1st numbers of ranked draw"},
    {250, "Разность между 6-м и 1-м числом ранжированного тиража",
     "The difference between the 6d and 1st numbers of ranked draw"},
    {251, "Разность между 3-м и 2-м числом ранжированного тиража",
     "The difference between the 3d and 2nd numbers of ranked draw"},
    {252, "Разность между 4-м и 2-м числом ранжированного тиража",
     "The difference between the 4th and 2nd numbers of ranked draw"},
    {253, "Разность между 5-м и 2-м числом ранжированного тиража",
     "The difference between the 5th and 2nd numbers of ranked draw"},
    {254, "Разность между 6-м и 2-м числом ранжированного тиража",
     "The difference between the 6th and 2nd numbers of ranked draw"},
    {255, "Разность между 4-м и 3-м числом ранжированного тиража",
     "The difference between the 4th and 3d numbers of ranked draw"},
    {256, "Разность между 5-м и 3-м числом ранжированного тиража",
     "The difference between the 5th and 3d numbers of ranked draw"},
    {257, "Разность между 6-м и 3-м числом ранжированного тиража",
     "The difference between the 6th and 3d numbers of ranked draw"},
    {258, "Разность между 5-м и 4-м числом ранжированного тиража",
     "The difference between the 5th and 4th numbers of ranked draw"},
    {259, "Разность между 6-м и 4-м числом ранжированного тиража",
     "The difference between the 6th and 4th numbers of ranked draw"},
    {260, "Разность между 6-м и 5-м числом ранжированного тиража",
     "The difference between the 6th and 5th numbers of ranked draw"},
    {261, "Сумма разностей между СОСЕДНИМИ числами ранжированного тиража.",
     "The sum of differences between NEIGHBOURING numbers of ranked draw."},
    {262, "Разность между 1-м числом тиража и средним значением этого числа. (abs)",
     "The difference between the 1st draw number and the average value of this number. (abs)"},
    {263, "Разность между 2-м числом тиража и средним значением этого числа. (abs)",
     "The difference between the 2nd draw number and the average value of this number. (abs)"},
    {264, "Разность между 3-м числом тиража и средним значением этого числа. (abs)",
     "The difference between the 3d draw number and the average value of this number. (abs)"},
    {265, "Разность между 4-м числом тиража и средним значением этого числа. (abs)",
     "The difference between the 4th draw number and the average value of this number. (abs)"},
    {266, "Разность между 5-м числом тиража и средним значением этого числа. (abs)",
     "The difference between the 5th draw number and the average value of this number. (abs)"},
    {267, "Разность между 6-м числом тиража и средним значением этого числа. (abs)",
     "The difference between the 6th draw number and the average value of this number. (abs)"},
    {268, "Количество цифр тиража, равных цифрам даты.",
     "Quantity of the digits are the digits of the date in a draw. "},
    {269, "Количество чисел тиража, равных \"дополнениям до 9\" к цифрам даты.",
     "Quantity of draw numbers are equal to \"additions to the 9\" for figures of date"},
    {280, "Сумма чисел тиража по модулю, = 5", "The amount of a draw numbers modulo = 5"},
    {281, "Сумма чисел тиража по модулю, = 6", "The amount of a draw numbers modulo = 6"},
    {282, "Сумма чисел тиража по модулю, = 7", "The amount of a draw numbers modulo = 7"},
    {283, "Сумма чисел тиража по модулю, = 8", "The amount of draw numbers modulo = 8"},
    {284, "Сумма чисел тиража по модулю, = 9", "The amount of a draw numbers modulo = 9"},
    {285, "Сумма чисел тиража по модулю, = 10", "The amount of a draw numbers modulo = 10"},
    {286, "Сумма чисел тиража по модулю, = 11", "The amount of a draw numbers, modulo = 11"},
    {287, "Сумма чисел тиража по модулю, = 12", "The amount of draw numbers modulo = 12"},
    {288, "Сумма всех чисел тиража.", "The summ of all numbers of the draw."},
    {289, "Сумма разностей всех чисел тиража.", "The summ of differencies for all numbers of the draw."},
    {290, "Сумма всех цифр тиража.", "The summ of all digits of the draw."},
    {291, "Сумма цифр тиража по модулю, = сумме цифр даты тиража.",
     "The summ of all digits of the draw by Modulo,=  Date\"s digits summ"},
    {292, "Сумма цифр тиража по модулю, =М1. М1=> дата тиража по мoдулю, =7.",
     "The summ of all digits of the draw by Modulo,=M1. M1=> Date of the draw Mod|7"},
    {293, "Кучность. Сумма отклонений чисел от среднего значения суммы чисел тиража",
     "Accuracy. The sum of deviations of the numbers from the middle value of the summ of all numbers"},
};

// Links a filter that counts prime factors to the prime it counts. A table is needed because the
// prime cannot be calculated from the filter number: 7 and 8 go with 17 and 19, then 12 starts
// again at 2, and number 15 in between is a different kind of filter.
struct Multiplier {
    int number;
    // The value printed in the chart foot by builtFoot. The short name of the same filter repeats
    // it in brackets as plain text, so a change here has to be made in kShortNames as well.
    int prime;
};
// The filters listed here must have no row in kFixedFeet, because buildFilterTexts looks there
// first and would never reach the assembled text. The size 8 is part of the type, so it has to
// grow with a new row; a size that is too large would leave a row of zeros at the end.
constexpr std::array<Multiplier, 8> kMultipliers{
    {{7, 17}, {8, 19}, {12, 2}, {13, 3}, {14, 5}, {16, 7}, {17, 11}, {18, 13}}};

// The "position and date, mod 9" filter of each ranked-position sheet, positions 1..6.
constexpr std::array<int, 6> kPositionDateFilters{31, 56, 80, 104, 128, 199};

// The first filter number of each ranked-position sheet, positions 1..6.
constexpr std::array<int, 6> kRankedSheetStarts{31, 55, 79, 103, 127, 199};

// What a filter on a ranked-position sheet compares, recovered from its number alone. Values made
// by earlierDrawCell have position 1..6, distance 1..4 and place 1..6, and place 6 occurs only
// with distance 1..3. All three count from 1, so builtFoot can print them unchanged.
struct EarlierDrawCell {
    int position; // k: position in the ranked draw N
    int distance; // d: the earlier draw is N-d
    int place;    // j: place of the number in draw N-d, in table order
};

// Each ranked-position sheet holds, after its first filter number s: s+1..s+20 for d = 1..4 with
// j = 1..5 each, then s+21..s+23 for j = 6 with d = 1..3. On the sheets of positions 2..6, s+1 is
// taken by another filter, so their d = 1 row starts at j = 2.
std::optional<EarlierDrawCell> earlierDrawCell(int number) {
    // The order in which the sheets are tried has no effect. Neighbouring start numbers are at
    // least 24 apart and a sheet uses offsets 0..23, so a number falls inside the range of one
    // sheet at most: 54 is offset 23 of the first sheet and 55 is offset 0 of the second.
    for (int position = 1; position <= 6; ++position) {
        // The offset is negative for a number below this sheet and above 23 for one beyond it. The
        // range tests that follow reject both, so the loop simply moves on. Position counts from 1
        // and the array from 0, hence the subtraction in the index.
        const int offset = number - kRankedSheetStarts[position - 1];
        // This test has to stand before the general range below, which also accepts offset 1 and
        // would describe the filter as d = 1, j = 1. Numbers 56, 80, 104, 128 and 200 end here;
        // position 1 is exempt because its offset 1, number 32, is a real cell. Returning at once
        // is correct, as no later sheet can match the number.
        if (offset == 1 && position > 1) {
            return std::nullopt;
        }
        // The lower bound keeps out offset 0, the first filter of the sheet, which has no earlier
        // draw. It also keeps negative offsets away from the division and remainder, which would
        // round towards zero and give meaningless cells.
        if (offset >= 1 && offset <= 20) {
            // The twenty offsets form four rows of five: the quotient picks the draw and the
            // remainder the place. For number 64 the offset is 64 - 55 = 9, so d = 8 / 5 + 1 = 2
            // and j = 8 % 5 + 1 = 4, which agrees with its short name, the 4th number of draw N-2.
            return EarlierDrawCell{position, (offset - 1) / 5 + 1, (offset - 1) % 5 + 1};
        }
        // The sixth number of the earlier draws does not fit the rows of five and follows them as
        // a block of its own. It covers three draws only, so the block ends at offset 23, right
        // before the next sheet starts.
        if (offset >= 21 && offset <= 23) {
            // Offsets 21, 22 and 23 become distances 1, 2 and 3. Number 77, for example, has
            // offset 77 - 55 = 22 and yields position 2, distance 2, place 6.
            return EarlierDrawCell{position, offset - 20, 6};
        }
    }
    // Reached by the first filter of each sheet (offset 0, such as 55 or 199) and by numbers that
    // belong to no ranked-position sheet. The empty optional tells builtFoot that there is no cell
    // to describe; it is not an error.
    return std::nullopt;
}

// The text between the first '(' and the following ')' of a short name.
std::string bracketed(std::string_view name) {
    // Only the first opening bracket counts, so nested or repeated brackets are not handled. The
    // names passed in by builtFoot contain a single pair each.
    const auto open = name.find('(');
    // The search starts at the opening bracket so that an earlier closing one is not picked up. If
    // there was no opening bracket, the start is npos, which lies past the end, and find then
    // returns npos again instead of failing.
    const auto close = name.find(')', open);
    // Without both brackets the result is an empty string. The check has to come before substr,
    // because open + 1 would wrap round to 0 for npos and the cut would start at the beginning of
    // the name.
    if (open == std::string_view::npos || close == std::string_view::npos) {
        return {};
    }
    // Both brackets are left out: the start moves one past the opening one and the length drops
    // the closing one. "(1-6-8)" has its brackets 6 apart, so 5 characters are taken, "1-6-8". An
    // empty pair gives length 0 and an empty string. The result is a copy and does not depend on
    // the name passed in.
    return std::string(name.substr(open + 1, close - open - 1));
}

// The foot texts of the families whose text is assembled from the filter's own parameters.
LocalizedText builtFoot(int number, const TextPair& shortName) {
    // The families tested in this function do not share a number, so their order is a matter of
    // reading and not of result. The projection compares the filter number of each row, not its
    // prime; number 17 therefore finds the row for prime 11, although 17 is also the prime of
    // filter 7.
    if (const auto m = std::ranges::find(kMultipliers, number, &Multiplier::number);
        m != kMultipliers.end()) {
        const std::string p = std::to_string(m->prime);
        return {"Количество множителей, = " + p + " в числах тиража",
                "Amount of multipliers which are equal to " + p + " in the draw numbers"};
    }
    // These are the filters of TabSheet10, each of which counts numbers from a bracketed list. The
    // range relies on all of their short names having that list; a new filter in it without
    // brackets would get a foot with empty square brackets.
    if (number >= 223 && number <= 245) {
        // The list is read from the short name so that it is written down only once and the button
        // and the chart foot cannot disagree. The Russian name serves both languages because the
        // English one carries the same list. Filter 223 gives "1-6-8" and the foot "Numbers from
        // [1-6-8] in draws.".
        const std::string roots = bracketed(shortName.ru);
        return {"Чисел из [" + roots + "] в каждом тираже.", "Numbers from [" + roots + "] in draws."};
    }
    if (number >= 270 && number <= 279) {
        // The buttons run through the digits 1..9 and end with 0, and the remainder produces that
        // last step. Filter 270 gives 1 % 10 = 1, 278 gives 9 % 10 = 9, and 279 gives 10 % 10 = 0
        // instead of 10.
        const std::string digit = std::to_string((number - 269) % 10);
        return {"Количество цифр \"" + digit + "\" в тираже",
                "The quantity of digits \"" + digit + "\" in draw figures"};
    }
    // None of these six numbers is a cell for earlierDrawCell: 31 and 199 have offset 0 on their
    // sheet, the other four have offset 1 on sheets of positions 2..6, which that function
    // refuses. Without this branch they would end up with an empty foot.
    if (const auto b = std::ranges::find(kPositionDateFilters, number); b != kPositionDateFilters.end()) {
        // The ranked position is the index in the array plus one, so the entries must stay in
        // order of position. Filter 80 is at index 2 and its text begins with "3-".
        const std::string k = std::to_string(b - kPositionDateFilters.begin() + 1);
        return {k + "-я поз. тиража по |9| и сумма цифр даты по |9|: (=)=>1. (<>)=>0",
                k + "- pos. of the draw by |9| and summ date numbers by |9|: (=)=>1. (<>)=>0"};
    }
    // Handles the large families of the ranked-position sheets, whose feet differ in three values
    // only. Filter 58 has offset 3, hence k = 2, d = 1 and j = 3: the English text speaks of
    // position 2 of ranked draw "N" and of number 3 of the draw "N- 1".
    if (const auto cell = earlierDrawCell(number)) {
        const std::string k = std::to_string(cell->position);
        // The distance is used twice in each language, once to name the earlier draw and once in
        // the closing remark, so both places always show the same value.
        const std::string d = std::to_string(cell->distance);
        const std::string j = std::to_string(cell->place);
        // The "Х" is the Cyrillic capital letter in both languages; the English pieces join "draw" and
        // the following quote without a blank.
        return {k + "-я поз. ранж. тиража \"N\" и " + "( " + j + "-е число тиража " + "\"N- " + d +
                    "\" ) x " + "1." + " По Х от \"" + d + "\"",
                k + "- pos. of ranked draw \"N\" and " + "( " + j + "- number of the draw" + "\"N- " + d +
                    "\" ) x " + "1." + " By Х from \"" + d + "\""};
    }
    // The fallback is a pair of empty texts, so a filter that is neither in kFixedFeet nor in a
    // family above is shown without a foot and nothing reports it. None of the present short names
    // gets this far; a newly added filter needs either a fixed row or a rule here.
    return {};
}

// Joins the short names with their feet, one record for each row of kShortNames in the same order.
// That order is what findFilterText counts on, so rows must not be skipped or sorted differently
// here. A row of kFixedFeet whose number has no short name would be ignored.
std::vector<FilterText> buildFilterTexts() {
    std::vector<FilterText> texts;
    // The final size is known in advance, so the vector allocates once and does not move its
    // records while it grows.
    texts.reserve(std::size(kShortNames));
    for (const TextPair& name : kShortNames) {
        // The names are copied from the literals into the record here. The foot is still empty at
        // this point and is set by one of the two branches below.
        FilterText text{name.number, {name.ru, name.en}, {}, {}};
        // A fixed text takes precedence over an assembled one, so a row added to kFixedFeet
        // overrides the rule for that filter. The linear search for every name is acceptable
        // because the whole table is built just once per program run.
        if (const auto fixed = std::ranges::find(kFixedFeet, name.number, &TextPair::number);
            fixed != std::end(kFixedFeet)) {
            text.foot = {fixed->ru, fixed->en};
        } else {
            // The complete row is handed over and not just the number, because the feet of filters
            // 223..245 are made from the list inside the short name.
            text.foot = builtFoot(name.number, name);
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// The Russian chart foot that nearly all sheets share; TabSheet11 and TabSheet15 leave theirs
// empty. There is no English counterpart because the English wording varies from sheet to sheet
// and is written out in each row.
constexpr const char* kSelectedFilterRu = "Результат работы выбранного фильтра.";

// The rows are found by name through findTabSheetText, so they need not follow the sheet numbers,
// but each name must occur once, since a second row with the same name would never be found. Where
// a row stops early, the remaining members keep their defaults; only TabSheet1 supplies the last
// pair, the text for its panel.
std::vector<TabSheetText> buildTabSheetTexts() {
    return {
        {"TabSheet11", {"выбрать ЧИСЛА", "to select numbers"}, {}, {}},
        {"TabSheet13",
         {"цифры", "DIGITS"},
         {"Обрабатываются цифры и числа тиража", "The numbers and the digits of draw are handled"},
         {kSelectedFilterRu, "The result of the the selected filter."}},
        {"TabSheet1",
         {"статические", "static"},
         {"Обрабатываются цифры и числа тиража", "The numbers and the digits of draw are handled"},
         {kSelectedFilterRu, "The result of the selected filter."},
         {"Панель статических фильтров", "Panel of static filters"}},
        {"TabSheet10",
         {"кол-во в рядах", "numbers from ranks"},
         {"Обрабатываются цифры и числа тиража", "The numbers and the digits of draw processed"},
         {kSelectedFilterRu, "The result of the the selected filter."}},
        {"TabSheet7",
         {"n (ранж.) и дата", "n (ranked) and date"},
         {"Обрабатываются цифры и числа тиража", "The numbers and the digits of draw are handled"},
         {kSelectedFilterRu, "The result of the selected filter."}},
        {"TabSheet8",
         {"повторы", "repeats"},
         {"Повторение чисел из предыдущих тиражей", "Repeat of numbers from the previous draw"},
         {kSelectedFilterRu, "Result of the selected filter"}},
        {"TabSheet12",
         {"разности", "differences"},
         {"Разность между числами в ранжированном тираже", "Differences of numbers in ranked draw"},
         {kSelectedFilterRu, "The result of the the selected filter."}},
        {"TabSheet2",
         {"1я поз ранж.", "1t pos of a ranked draw"},
         {"Обрабатывается 1-я ПОЗИЦИЯ РАНЖИРОВАННОГО тиража", "1st position of ranked draw is handling"},
         {kSelectedFilterRu, "The result of the selected filter."}},
        {"TabSheet3",
         {"2я поз ранж.", "2d pos of a rank. draw"},
         {"Обрабатывается 2-я ПОЗИЦИЯ РАНЖИРОВАННОГО тиража", "2d position of ranked draw is handling"},
         {kSelectedFilterRu, "The result of the selected filter."}},
        {"TabSheet4",
         {"3я поз ранж.", "3d pos of a ranked draw"},
         {"Обрабатывается 3-я ПОЗИЦИЯ РАНЖИРОВАННОГО тиража", "3d position of ranked draw is handling"},
         {kSelectedFilterRu, "The result of the selected filter."}},
        {"TabSheet5",
         {"4-я поз. ранж.", "4h pos of ranked draw"},
         {"Обрабатывается 4-я ПОЗИЦИЯ РАНЖИРОВАННОГО тиража", "4th position of ranked draw is handling"},
         {kSelectedFilterRu, "The result of the selected filter."}},
        {"TabSheet6",
         {"5я поз ранж.", "5h pos of ranked draw"},
         {"Обрабатывается 5-я ПОЗИЦИЯ РАНЖИРОВАННОГО тиража", "5th position of ranked draw is handling"},
         {kSelectedFilterRu, "The result of the selected filter."}},
        {"TabSheet9",
         {"6-я поз. ранж.", "6th pos of ranked draw"},
         {"Обрабатывается 6-я ПОЗИЦИЯ РАНЖИРОВАННОГО тиража", "6th position of ranked draw is handling"},
         {kSelectedFilterRu, "The result of the selected filter."}},
        // The luck page titles the chart itself; its foot ends with today's date and is built there.
        {"TabSheet15", {"про УДАЧУ", "Fortune"}, {"Биоритмы ", "Biorithms"}, {}},
        // The arithmetic page keeps the chart as it is: it sets the title and the foot text variable only.
        {"TabSheet16",
         {"арифметика", "arithmetic"},
         {"Обрабатываются ВСЕ тиражи", "All draws are handling"},
         {kSelectedFilterRu, "The result of the selected filter."}},
    };
}

} // namespace

// The returned span owns nothing. It views a table that lives until the program ends and is not
// changed after it is built, so callers may keep the span or pointers to its records.
std::span<const FilterText> filterTexts() {
    // The table is built on the first call and reused afterwards. Initialization of a local static
    // is thread-safe in C++, so simultaneous first calls still build it once; if building throws,
    // the next call tries again.
    static const std::vector<FilterText> texts = buildFilterTexts();
    return texts;
}

// Finds a record without searching, by turning the filter number into its row. The result is null
// for a number that is no filter, such as 0, 27 or 294, so callers have to check it before use.
// The table keeps ownership of the record.
const FilterText* findFilterText(int number) {
    // Filter numbers run 1..24 and 31..293 without gaps; 25..30 are not filters.
    int index = -1;
    if (number >= 1 && number <= 24) {
        // The first block starts at number 1 and row 0, so filters 1..24 occupy rows 0..23.
        index = number - 1;
    } else if (number >= 31 && number <= 293) {
        // Seven is the six unused numbers 25..30 plus one for counting rows from zero. Filter 31
        // lands on row 24, directly after filter 24 on row 23, and filter 293 on row 286, the last
        // of 287. If a filter is inserted or removed, both the bounds and this shift must follow
        // kShortNames.
        index = number - 7;
    }
    const auto texts = filterTexts();
    // A negative index means the number was in neither block, and it must be tested before the
    // cast, which would turn -1 into a huge value. The size test protects against reading past the
    // end if the table becomes shorter than the bounds above assume. It does not notice a row
    // missing in the middle, which would shift all later filters by one.
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) {
        return nullptr;
    }
    // The address belongs to the record in the static table, not to the local span, and so stays
    // valid after the return.
    return &texts[static_cast<std::size_t>(index)];
}

// Works like filterTexts: the table is created at the first request, stays unchanged and outlives
// its callers. The order of the span is that of the rows in buildTabSheetTexts, not that of the
// sheet numbers.
std::span<const TabSheetText> tabSheetTexts() {
    static const std::vector<TabSheetText> texts = buildTabSheetTexts();
    return texts;
}

// Looks up the texts of a sheet by its full name, with upper and lower case kept apart. A sheet
// that has no row, such as "TabSheet14", gives null, which the caller has to handle.
const TabSheetText* findTabSheetText(std::string_view name) {
    const auto texts = tabSheetTexts();
    // Whole names are compared, so "TabSheet1" does not stop at the row of "TabSheet13", although
    // that row comes earlier and begins with the same characters.
    const auto it = std::ranges::find(texts, name, &TabSheetText::name);
    // Dereferencing the end iterator would be undefined, so it is tested first. Otherwise the
    // expression turns the iterator into a plain pointer to the record in the static table, which
    // remains valid when the local span is gone.
    return it == texts.end() ? nullptr : &*it;
}

// Returns a new pair of strings on each call, which the caller owns and may change freely.
LocalizedText shortTableRunWarning() {
    return {"Фильтр не работает. Недостаточно статистики.",
            "The filter does not work. It is not enough statistics."};
}

// Says the same as shortTableRunWarning but is not the same text: the Russian one has a capital
// letter in the second word and the English one has no final full stop. Code that compares or
// replaces the shown message cannot treat the two as equal.
LocalizedText shortTableTripleWarning() {
    return {"Фильтр Не работает. Недостаточно статистики.",
            "The filter does not work. It is not enough statistics"};
}

// Sunday is 0 and Saturday is 6, the numbering that tm_wday of the C library uses as well. In a
// numbering where Monday is 1 and Sunday is 7, only Sunday would need to be converted, to 0,
// before the call.
LocalizedText weekdayName(unsigned sundayFirstIndex) {
    // Both arrays must list the days in the same order, because a single index selects from the
    // two. Index 3 gives "Среда" and "Wednesday".
    static constexpr std::array<std::string_view, 7> russian{"Воскресенье", "Понедельник", "Вторник", "Среда",
                                                             "Четверг",     "Пятница",     "Суббота"};
    static constexpr std::array<std::string_view, 7> english{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                             "Thursday", "Friday", "Saturday"};
    // The at calls check the index, so a value of 7 or more throws std::out_of_range instead of
    // reading beyond the arrays. The parameter is unsigned, so a negative argument arrives as a
    // very large value and throws too.
    return {std::string(russian.at(sundayFirstIndex)), std::string(english.at(sundayFirstIndex))};
}

// A fixed title that belongs to no filter and no tab sheet, which is why it has a function of its
// own instead of a row in the tables above.
LocalizedText allNumbersProcessedTitle() {
    return {"Обрабатываются ВСЕ ЧИСЛА", "All numbers are processed"};
}

// Builds the foot for a range of draws, optionally limited to one day of the week. The weekday is
// passed as a pointer so that null can mean that no day is named; it is only read during the call
// and ownership stays with the caller. The two draw numbers are printed as given, without checking
// that the first is the smaller.
LocalizedText numberFrequencyFoot(int firstDraw, int lastDraw, const LocalizedText* weekday) {
    const std::string first = std::to_string(firstDraw);
    const std::string last = std::to_string(lastDraw);
    // Each language is assembled separately from the same two numbers. For draws 1 to 50 the
    // Russian text ends in "от N=1 до N=50" and has no full stop, because the weekday part below
    // starts with one.
    LocalizedText foot{"Частота выпадений чисел лотереи в тиражах от N=" + first + " до N=" + last,
                       "The frequency of occurrence of numbers in the draws from #=" + first +
                           " to N=" + last};
    // The day is added to both languages together, so the pair should hold the same day in each,
    // as the result of weekdayName does. For Wednesday the English foot is extended by ". Day =>
    // Wednesday"; with a null pointer both texts stay as they are.
    if (weekday) {
        foot.ru += ". День => " + weekday->ru;
        foot.en += ". Day => " + weekday->en;
    }
    return foot;
}

} // namespace quorvex::texts
