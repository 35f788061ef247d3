/*
 * Describes each filter once, at compile time, and answers lookups by number, button or page name.
 * The rows are written sheet by sheet through three small helpers. buildRegistry walks the sheets
 * in number order and adds to each row what the rule functions derive from its number alone, and
 * isWellFormed checks the result while compiling. The lookups at the end hand out pointers and
 * spans into these constant tables. Renumbering a filter therefore touches not only its row but
 * also the number ranges inside the rule functions.
 */
#include "filters/registry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace quorvex {
namespace {

// A filter as its sheet lists it. What follows from the filter number alone (condition menu, how "=" is
// judged, overlay skip, sixth-number filters) is added when the table is built.
struct Row {
    // The numbers run from 1 to 24 and from 31 to 293. The six between belong to no filter; in the
    // settings table, rows 25 and 28 hold a saved date and spinner positions instead. overlay.cpp
    // uses the number directly as the hit-table row.
    int number;
    // The button number is no guide to the filter number: filter 3 has BitBtn23 and filter 223 has
    // BitBtn226. applyShortNames uses this name to find the filter's row in the settings table.
    std::string_view button;
    std::string_view checkBox;
    // An empty upDown name means that the filter has no spinner. isWellFormed relies on this.
    SpinnerInfo spinner;
    // Filled by earlierDraw only. Its four characters are separate digits, not one number.
    std::string_view forecastCode;
};

// A four-condition filter and its base spinner: range and default position as on the form.
constexpr Row spinner(int number, std::string_view button, std::string_view checkBox, std::string_view upDown,
                      std::string_view display, int minimum, int maximum, int position) {
    // The spinner name comes before the display name here, while column 2 of the settings table
    // lists the display first. Filter 1 gets the range 6 to 45 and starts at 8. Minimum, maximum
    // and position are all plain ints, so the compiler cannot notice two that are swapped.
    return {number, button, checkBox, {upDown, display, minimum, maximum, position}, {}};
}

// A yes/no filter comparing ranked position p with place j of the draw d rows earlier. Its code "p d j f"
// (f: the factor digit, always 1) is what the forecast reads from column 2 of the filter's row.
constexpr Row earlierDraw(int number, std::string_view button, std::string_view checkBox,
                          std::string_view code) {
    // The empty braces leave out the spinner, which fits only a number that menuOf gives
    // PopupMenu2; otherwise isWellFormed stops the build. As an example of a code, filter 37 has
    // 1211: position 1 against place 1 of the draw two rows earlier. Filter 78 has 2361: position
    // 2 against place 6 three rows earlier.
    return {number, button, checkBox, {}, code};
}

// A yes/no filter without spinner or code: a ranked position against the date, both reduced mod 9.
constexpr Row dateRoot(int number, std::string_view button, std::string_view checkBox) {
    // Used for one filter on each ranked-position sheet: 31, 56, 80, 104, 128 and 199. Nothing in
    // the row itself states the position; it follows from the sheet the filter is listed on.
    return {number, button, checkBox, {}, {}};
}

// Static filters, numbered in the order of their buttons on the sheet, not by button number.
constexpr Row tabSheet1Rows[] = {
    spinner(1, "BitBtn1", "CheckBox1", "UpDown1", "StaticText33", 6, 45, 8),
    spinner(2, "BitBtn2", "CheckBox2", "UpDown2", "StaticText34", 1, 50, 5),
    spinner(3, "BitBtn23", "CheckBox3", "UpDown5", "StaticText35", 5, 44, 5),
    spinner(4, "BitBtn11", "CheckBox4", "UpDown3", "StaticText36", 1, 50, 5),
    spinner(5, "BitBtn3", "CheckBox5", "UpDown4", "StaticText37", 0, 60, 5),
    spinner(6, "BitBtn25", "CheckBox6", "UpDown6", "StaticText38", 0, 6, 5),
    spinner(7, "BitBtn14", "CheckBox7", "UpDown7", "StaticText39", 0, 20, 5),
    spinner(8, "BitBtn15", "CheckBox8", "UpDown8", "StaticText40", 0, 20, 5),
    spinner(9, "BitBtn24", "CheckBox9", "UpDown9", "StaticText41", 3, 10, 5),
    spinner(10, "BitBtn16", "CheckBox10", "UpDown10", "StaticText42", 1, 44, 5),
    spinner(11, "BitBtn22", "CheckBox11", "UpDown11", "StaticText43", 0, 12, 5),
    spinner(12, "BitBtn6", "CheckBox12", "UpDown12", "StaticText44", 0, 20, 5),
    spinner(13, "BitBtn7", "CheckBox13", "UpDown13", "StaticText45", 0, 20, 5),
    spinner(14, "BitBtn8", "CheckBox14", "UpDown14", "StaticText46", 0, 20, 5),
    spinner(15, "BitBtn5", "CheckBox15", "UpDown15", "StaticText47", 0, 6, 5),
    spinner(16, "BitBtn18", "CheckBox16", "UpDown16", "StaticText48", 0, 20, 5),
    spinner(17, "BitBtn4", "CheckBox17", "UpDown17", "StaticText49", 0, 20, 5),
    spinner(18, "BitBtn19", "CheckBox18", "UpDown18", "StaticText50", 0, 20, 5),
    spinner(19, "BitBtn20", "CheckBox19", "UpDown19", "StaticText51", 0, 6, 5),
    spinner(20, "BitBtn21", "CheckBox20", "UpDown20", "StaticText52", 0, 6, 5),
    spinner(21, "BitBtn10", "CheckBox21", "UpDown21", "StaticText53", 1, 5, 5),
    spinner(22, "BitBtn13", "CheckBox22", "UpDown22", "StaticText54", 0, 12, 5),
    spinner(23, "BitBtn12", "CheckBox23", "UpDown23", "StaticText55", 0, 12, 5),
    spinner(24, "BitBtn9", "CheckBox24", "UpDown24", "StaticText56", 0, 8, 5),
};

// Position 1 of the ranked draw.
constexpr Row tabSheet2Rows[] = {
    dateRoot(31, "BitBtn31", "CheckBox25"),
    earlierDraw(32, "BitBtn32", "CheckBox26", "1111"),
    earlierDraw(33, "BitBtn33", "CheckBox27", "1121"),
    earlierDraw(34, "BitBtn34", "CheckBox28", "1131"),
    earlierDraw(35, "BitBtn35", "CheckBox29", "1141"),
    earlierDraw(36, "BitBtn36", "CheckBox30", "1151"),
    earlierDraw(37, "BitBtn37", "CheckBox31", "1211"),
    earlierDraw(38, "BitBtn38", "CheckBox32", "1221"),
    earlierDraw(39, "BitBtn39", "CheckBox33", "1231"),
    earlierDraw(40, "BitBtn40", "CheckBox34", "1241"),
    earlierDraw(41, "BitBtn41", "CheckBox35", "1251"),
    earlierDraw(42, "BitBtn42", "CheckBox36", "1311"),
    earlierDraw(43, "BitBtn43", "CheckBox37", "1321"),
    earlierDraw(44, "BitBtn44", "CheckBox38", "1331"),
    earlierDraw(45, "BitBtn45", "CheckBox39", "1341"),
    earlierDraw(46, "BitBtn46", "CheckBox40", "1351"),
    earlierDraw(47, "BitBtn47", "CheckBox41", "1411"),
    earlierDraw(48, "BitBtn48", "CheckBox42", "1421"),
    earlierDraw(49, "BitBtn49", "CheckBox43", "1431"),
    earlierDraw(50, "BitBtn50", "CheckBox44", "1441"),
    earlierDraw(51, "BitBtn51", "CheckBox45", "1451"),
    earlierDraw(52, "BitBtn52", "CheckBox46", "1161"),
    earlierDraw(53, "BitBtn53", "CheckBox47", "1261"),
    earlierDraw(54, "BitBtn54", "CheckBox48", "1361"),
};

// Position 2 of the ranked draw.
constexpr Row tabSheet3Rows[] = {
    spinner(55, "BitBtn55", "CheckBox49", "UpDown65", "StaticText110", 2, 41, 5),
    dateRoot(56, "BitBtn56", "CheckBox50"),
    earlierDraw(57, "BitBtn57", "CheckBox51", "2121"),
    earlierDraw(58, "BitBtn58", "CheckBox52", "2131"),
    earlierDraw(59, "BitBtn59", "CheckBox53", "2141"),
    earlierDraw(60, "BitBtn60", "CheckBox54", "2151"),
    earlierDraw(61, "BitBtn61", "CheckBox55", "2211"),
    earlierDraw(62, "BitBtn62", "CheckBox56", "2221"),
    earlierDraw(63, "BitBtn63", "CheckBox57", "2231"),
    earlierDraw(64, "BitBtn64", "CheckBox58", "2241"),
    earlierDraw(65, "BitBtn65", "CheckBox59", "2251"),
    earlierDraw(66, "BitBtn66", "CheckBox60", "2311"),
    earlierDraw(67, "BitBtn67", "CheckBox61", "2321"),
    earlierDraw(68, "BitBtn68", "CheckBox62", "2331"),
    earlierDraw(69, "BitBtn69", "CheckBox63", "2341"),
    earlierDraw(70, "BitBtn70", "CheckBox64", "2351"),
    earlierDraw(71, "BitBtn71", "CheckBox65", "2411"),
    earlierDraw(72, "BitBtn72", "CheckBox66", "2421"),
    earlierDraw(73, "BitBtn73", "CheckBox67", "2431"),
    earlierDraw(74, "BitBtn74", "CheckBox68", "2441"),
    earlierDraw(75, "BitBtn75", "CheckBox69", "2451"),
    earlierDraw(76, "BitBtn76", "CheckBox70", "2161"),
    earlierDraw(77, "BitBtn77", "CheckBox71", "2261"),
    earlierDraw(78, "BitBtn78", "CheckBox72", "2361"),
};

// Position 3 of the ranked draw.
constexpr Row tabSheet4Rows[] = {
    spinner(79, "BitBtn79", "CheckBox73", "UpDown76", "StaticText111", 3, 42, 5),
    dateRoot(80, "BitBtn80", "CheckBox74"),
    earlierDraw(81, "BitBtn81", "CheckBox75", "3121"),
    earlierDraw(82, "BitBtn82", "CheckBox76", "3131"),
    earlierDraw(83, "BitBtn83", "CheckBox77", "3141"),
    earlierDraw(84, "BitBtn84", "CheckBox78", "3151"),
    earlierDraw(85, "BitBtn85", "CheckBox79", "3211"),
    earlierDraw(86, "BitBtn86", "CheckBox80", "3221"),
    earlierDraw(87, "BitBtn87", "CheckBox81", "3231"),
    earlierDraw(88, "BitBtn88", "CheckBox82", "3241"),
    earlierDraw(89, "BitBtn89", "CheckBox83", "3251"),
    earlierDraw(90, "BitBtn90", "CheckBox84", "3311"),
    earlierDraw(91, "BitBtn91", "CheckBox85", "3321"),
    earlierDraw(92, "BitBtn92", "CheckBox86", "3331"),
    earlierDraw(93, "BitBtn93", "CheckBox87", "3341"),
    earlierDraw(94, "BitBtn94", "CheckBox88", "3351"),
    earlierDraw(95, "BitBtn95", "CheckBox89", "3411"),
    earlierDraw(96, "BitBtn96", "CheckBox90", "3421"),
    earlierDraw(97, "BitBtn97", "CheckBox91", "3431"),
    earlierDraw(98, "BitBtn98", "CheckBox92", "3441"),
    earlierDraw(99, "BitBtn99", "CheckBox93", "3451"),
    earlierDraw(100, "BitBtn100", "CheckBox94", "3161"),
    earlierDraw(101, "BitBtn101", "CheckBox95", "3261"),
    earlierDraw(102, "BitBtn102", "CheckBox96", "3361"),
};

// Position 4 of the ranked draw.
constexpr Row tabSheet5Rows[] = {
    spinner(103, "BitBtn103", "CheckBox97", "UpDown77", "StaticText112", 4, 43, 5),
    dateRoot(104, "BitBtn104", "CheckBox98"),
    earlierDraw(105, "BitBtn105", "CheckBox99", "4121"),
    earlierDraw(106, "BitBtn106", "CheckBox100", "4131"),
    earlierDraw(107, "BitBtn107", "CheckBox101", "4141"),
    earlierDraw(108, "BitBtn108", "CheckBox102", "4151"),
    earlierDraw(109, "BitBtn109", "CheckBox103", "4211"),
    earlierDraw(110, "BitBtn110", "CheckBox104", "4221"),
    earlierDraw(111, "BitBtn111", "CheckBox105", "4231"),
    earlierDraw(112, "BitBtn112", "CheckBox106", "4241"),
    earlierDraw(113, "BitBtn113", "CheckBox107", "4251"),
    earlierDraw(114, "BitBtn114", "CheckBox108", "4311"),
    earlierDraw(115, "BitBtn115", "CheckBox109", "4321"),
    earlierDraw(116, "BitBtn116", "CheckBox110", "4331"),
    earlierDraw(117, "BitBtn117", "CheckBox111", "4341"),
    earlierDraw(118, "BitBtn118", "CheckBox112", "4351"),
    earlierDraw(119, "BitBtn119", "CheckBox113", "4411"),
    earlierDraw(120, "BitBtn120", "CheckBox114", "4421"),
    earlierDraw(121, "BitBtn121", "CheckBox115", "4431"),
    earlierDraw(122, "BitBtn122", "CheckBox116", "4441"),
    earlierDraw(123, "BitBtn123", "CheckBox117", "4451"),
    earlierDraw(124, "BitBtn124", "CheckBox118", "4161"),
    earlierDraw(125, "BitBtn125", "CheckBox119", "4261"),
    earlierDraw(126, "BitBtn126", "CheckBox120", "4361"),
};

// Position 5 of the ranked draw. BitBtn143..BitBtn147 compare places 1..5 of draw N-4, whatever
// their short names say.
constexpr Row tabSheet6Rows[] = {
    spinner(127, "BitBtn127", "CheckBox121", "UpDown78", "StaticText113", 5, 44, 5),
    dateRoot(128, "BitBtn128", "CheckBox122"),
    earlierDraw(129, "BitBtn129", "CheckBox123", "5121"),
    earlierDraw(130, "BitBtn130", "CheckBox124", "5131"),
    earlierDraw(131, "BitBtn131", "CheckBox125", "5141"),
    earlierDraw(132, "BitBtn132", "CheckBox126", "5151"),
    earlierDraw(133, "BitBtn133", "CheckBox127", "5211"),
    earlierDraw(134, "BitBtn134", "CheckBox128", "5221"),
    earlierDraw(135, "BitBtn135", "CheckBox129", "5231"),
    earlierDraw(136, "BitBtn136", "CheckBox130", "5241"),
    earlierDraw(137, "BitBtn137", "CheckBox131", "5251"),
    earlierDraw(138, "BitBtn138", "CheckBox132", "5311"),
    earlierDraw(139, "BitBtn139", "CheckBox133", "5321"),
    earlierDraw(140, "BitBtn140", "CheckBox134", "5331"),
    earlierDraw(141, "BitBtn141", "CheckBox135", "5341"),
    earlierDraw(142, "BitBtn142", "CheckBox136", "5351"),
    earlierDraw(143, "BitBtn143", "CheckBox137", "5411"),
    earlierDraw(144, "BitBtn144", "CheckBox138", "5421"),
    earlierDraw(145, "BitBtn145", "CheckBox139", "5431"),
    earlierDraw(146, "BitBtn146", "CheckBox140", "5441"),
    earlierDraw(147, "BitBtn147", "CheckBox141", "5451"),
    earlierDraw(148, "BitBtn148", "CheckBox142", "5161"),
    earlierDraw(149, "BitBtn149", "CheckBox143", "5261"),
    earlierDraw(150, "BitBtn150", "CheckBox144", "5361"),
};

// Ranked numbers against the largest number, the sum and the date digits.
constexpr Row tabSheet7Rows[] = {
    spinner(151, "BitBtn151", "CheckBox145", "UpDown27", "StaticText31", 0, 200, 5),
    spinner(152, "BitBtn152", "CheckBox146", "UpDown28", "StaticText32", 0, 15, 5),
    spinner(153, "BitBtn153", "CheckBox147", "UpDown29", "StaticText59", 0, 200, 5),
    spinner(154, "BitBtn154", "CheckBox148", "UpDown30", "StaticText61", 0, 15, 5),
    spinner(155, "BitBtn155", "CheckBox149", "UpDown31", "StaticText62", 0, 200, 5),
    spinner(156, "BitBtn156", "CheckBox150", "UpDown32", "StaticText63", 0, 15, 5),
    spinner(157, "BitBtn157", "CheckBox151", "UpDown33", "StaticText64", 0, 200, 5),
    spinner(158, "BitBtn158", "CheckBox152", "UpDown34", "StaticText65", 0, 15, 5),
    spinner(159, "BitBtn159", "CheckBox153", "UpDown35", "StaticText66", 0, 300, 5),
    spinner(160, "BitBtn160", "CheckBox154", "UpDown36", "StaticText67", 0, 15, 5),
    spinner(161, "BitBtn161", "CheckBox155", "UpDown37", "StaticText68", 0, 500, 5),
    spinner(162, "BitBtn162", "CheckBox156", "UpDown38", "StaticText69", 0, 15, 5),
    spinner(163, "BitBtn163", "CheckBox157", "UpDown39", "StaticText70", 0, 500, 5),
    spinner(164, "BitBtn164", "CheckBox158", "UpDown40", "StaticText71", 0, 20, 5),
    spinner(165, "BitBtn165", "CheckBox159", "UpDown41", "StaticText72", 0, 500, 5),
    spinner(166, "BitBtn166", "CheckBox160", "UpDown42", "StaticText73", 0, 20, 5),
    spinner(167, "BitBtn167", "CheckBox161", "UpDown43", "StaticText74", 0, 500, 5),
    spinner(168, "BitBtn168", "CheckBox162", "UpDown44", "StaticText75", 0, 20, 5),
    spinner(169, "BitBtn169", "CheckBox163", "UpDown45", "StaticText76", 0, 500, 5),
    spinner(170, "BitBtn170", "CheckBox164", "UpDown46", "StaticText77", 0, 20, 5),
    spinner(171, "BitBtn171", "CheckBox165", "UpDown47", "StaticText78", 0, 500, 5),
    spinner(172, "BitBtn172", "CheckBox166", "UpDown48", "StaticText79", 0, 500, 5),
    spinner(173, "BitBtn173", "CheckBox167", "UpDown49", "StaticText80", 0, 500, 5),
    spinner(174, "BitBtn174", "CheckBox168", "UpDown50", "StaticText82", 0, 500, 5),
};

// Repeats from earlier draws.
constexpr Row tabSheet8Rows[] = {
    spinner(175, "BitBtn175", "CheckBox169", "UpDown51", "StaticText24", 0, 5, 5),
    spinner(176, "BitBtn176", "CheckBox170", "UpDown52", "StaticText58", 0, 500, 5),
    spinner(177, "BitBtn177", "CheckBox171", "UpDown53", "StaticText81", 0, 500, 5),
    spinner(178, "BitBtn178", "CheckBox172", "UpDown54", "StaticText84", 0, 500, 5),
    spinner(179, "BitBtn179", "CheckBox173", "UpDown55", "StaticText85", 0, 500, 5),
    spinner(180, "BitBtn180", "CheckBox174", "UpDown56", "StaticText86", 0, 500, 5),
    spinner(181, "BitBtn181", "CheckBox175", "UpDown57", "StaticText87", 0, 500, 5),
    spinner(182, "BitBtn182", "CheckBox176", "UpDown58", "StaticText88", 0, 500, 5),
    spinner(183, "BitBtn183", "CheckBox177", "UpDown59", "StaticText89", 0, 500, 5),
    spinner(184, "BitBtn184", "CheckBox178", "UpDown60", "StaticText90", 0, 500, 5),
    spinner(185, "BitBtn185", "CheckBox179", "UpDown61", "StaticText91", 0, 500, 5),
    spinner(186, "BitBtn186", "CheckBox180", "UpDown62", "StaticText92", 0, 500, 5),
    spinner(187, "BitBtn187", "CheckBox181", "UpDown63", "StaticText93", 0, 500, 5),
    spinner(188, "BitBtn188", "CheckBox182", "UpDown64", "StaticText94", 0, 500, 5),
    spinner(189, "BitBtn189", "CheckBox183", "UpDown66", "StaticText95", 0, 500, 5),
    spinner(190, "BitBtn190", "CheckBox184", "UpDown67", "StaticText96", 0, 500, 5),
    spinner(191, "BitBtn191", "CheckBox185", "UpDown68", "StaticText97", 0, 500, 5),
    spinner(192, "BitBtn192", "CheckBox186", "UpDown69", "StaticText98", 0, 500, 5),
    spinner(193, "BitBtn193", "CheckBox187", "UpDown70", "StaticText99", 0, 500, 5),
    spinner(194, "BitBtn194", "CheckBox188", "UpDown71", "StaticText100", 0, 500, 5),
    spinner(195, "BitBtn195", "CheckBox189", "UpDown72", "StaticText101", 0, 500, 5),
    spinner(196, "BitBtn196", "CheckBox190", "UpDown73", "StaticText102", 0, 500, 5),
    spinner(197, "BitBtn197", "CheckBox191", "UpDown74", "StaticText103", 0, 500, 5),
    spinner(198, "BitBtn198", "CheckBox192", "UpDown75", "StaticText104", 0, 500, 5),
};

// Position 6 of the ranked draw (6-number lotteries only).
constexpr Row tabSheet9Rows[] = {
    dateRoot(199, "BitBtn199", "CheckBox194"),
    spinner(200, "BitBtn200", "CheckBox195", "UpDown137", "StaticText13", 0, 7, 5),
    earlierDraw(201, "BitBtn201", "CheckBox196", "6121"),
    earlierDraw(202, "BitBtn202", "CheckBox197", "6131"),
    earlierDraw(203, "BitBtn203", "CheckBox198", "6141"),
    earlierDraw(204, "BitBtn204", "CheckBox199", "6151"),
    earlierDraw(205, "BitBtn205", "CheckBox200", "6211"),
    earlierDraw(206, "BitBtn206", "CheckBox201", "6221"),
    earlierDraw(207, "BitBtn207", "CheckBox202", "6231"),
    earlierDraw(208, "BitBtn208", "CheckBox203", "6241"),
    earlierDraw(209, "BitBtn209", "CheckBox204", "6251"),
    earlierDraw(210, "BitBtn210", "CheckBox205", "6311"),
    earlierDraw(211, "BitBtn211", "CheckBox206", "6321"),
    earlierDraw(212, "BitBtn212", "CheckBox207", "6331"),
    earlierDraw(213, "BitBtn213", "CheckBox208", "6341"),
    earlierDraw(214, "BitBtn214", "CheckBox209", "6351"),
    earlierDraw(215, "BitBtn215", "CheckBox210", "6411"),
    earlierDraw(216, "BitBtn216", "CheckBox211", "6421"),
    earlierDraw(217, "BitBtn217", "CheckBox212", "6431"),
    earlierDraw(218, "BitBtn218", "CheckBox213", "6441"),
    earlierDraw(219, "BitBtn219", "CheckBox214", "6451"),
    earlierDraw(220, "BitBtn220", "CheckBox215", "6161"),
    earlierDraw(221, "BitBtn221", "CheckBox216", "6261"),
    earlierDraw(222, "BitBtn222", "CheckBox217", "6361"),
};

// Digital-root rows.
constexpr Row tabSheet10Rows[] = {
    spinner(223, "BitBtn226", "CheckBox218", "UpDown79", "StaticText115", 0, 6, 2),
    spinner(224, "BitBtn227", "CheckBox219", "UpDown80", "StaticText116", 0, 6, 5),
    spinner(225, "BitBtn228", "CheckBox220", "UpDown81", "StaticText117", 0, 6, 5),
    spinner(226, "BitBtn229", "CheckBox221", "UpDown82", "StaticText118", 0, 6, 3),
    spinner(227, "BitBtn230", "CheckBox222", "UpDown83", "StaticText119", 0, 6, 5),
    spinner(228, "BitBtn231", "CheckBox223", "UpDown84", "StaticText120", 0, 6, 5),
    spinner(229, "BitBtn232", "CheckBox224", "UpDown85", "StaticText121", 0, 6, 5),
    spinner(230, "BitBtn233", "CheckBox225", "UpDown86", "StaticText122", 0, 6, 5),
    spinner(231, "BitBtn234", "CheckBox226", "UpDown87", "StaticText123", 0, 6, 5),
    spinner(232, "BitBtn235", "CheckBox227", "UpDown88", "StaticText124", 0, 6, 5),
    spinner(233, "BitBtn236", "CheckBox228", "UpDown89", "StaticText125", 0, 6, 5),
    spinner(234, "BitBtn237", "CheckBox229", "UpDown90", "StaticText126", 0, 6, 5),
    spinner(235, "BitBtn238", "CheckBox230", "UpDown91", "StaticText127", 0, 6, 5),
    spinner(236, "BitBtn239", "CheckBox231", "UpDown92", "StaticText128", 0, 6, 5),
    spinner(237, "BitBtn240", "CheckBox232", "UpDown93", "StaticText129", 0, 6, 5),
    spinner(238, "BitBtn241", "CheckBox233", "UpDown94", "StaticText130", 0, 6, 5),
    spinner(239, "BitBtn242", "CheckBox234", "UpDown95", "StaticText131", 0, 6, 5),
    spinner(240, "BitBtn243", "CheckBox235", "UpDown96", "StaticText132", 0, 6, 5),
    spinner(241, "BitBtn244", "CheckBox236", "UpDown97", "StaticText133", 0, 6, 5),
    spinner(242, "BitBtn245", "CheckBox237", "UpDown98", "StaticText134", 0, 6, 5),
    spinner(243, "BitBtn246", "CheckBox238", "UpDown99", "StaticText135", 0, 6, 4),
    spinner(244, "BitBtn247", "CheckBox239", "UpDown100", "StaticText136", 0, 6, 5),
    spinner(245, "BitBtn248", "CheckBox240", "UpDown101", "StaticText137", 0, 6, 5),
};

// Differences inside the ranked draw.
constexpr Row tabSheet12Rows[] = {
    spinner(246, "BitBtn251", "CheckBox248", "UpDown25", "StaticText57", 0, 49, 5),
    spinner(247, "BitBtn252", "CheckBox249", "UpDown103", "StaticText109", 0, 49, 5),
    spinner(248, "BitBtn253", "CheckBox250", "UpDown104", "StaticText145", 0, 49, 5),
    spinner(249, "BitBtn254", "CheckBox251", "UpDown105", "StaticText146", 0, 49, 5),
    spinner(250, "BitBtn255", "CheckBox252", "UpDown106", "StaticText147", 0, 49, 5),
    spinner(251, "BitBtn256", "CheckBox253", "UpDown107", "StaticText148", 0, 49, 5),
    spinner(252, "BitBtn257", "CheckBox254", "UpDown108", "StaticText149", 0, 49, 5),
    spinner(253, "BitBtn258", "CheckBox255", "UpDown109", "StaticText150", 0, 49, 5),
    spinner(254, "BitBtn259", "CheckBox256", "UpDown110", "StaticText151", 0, 49, 5),
    spinner(255, "BitBtn260", "CheckBox257", "UpDown111", "StaticText152", 0, 49, 5),
    spinner(256, "BitBtn261", "CheckBox258", "UpDown112", "StaticText153", 0, 49, 5),
    spinner(257, "BitBtn262", "CheckBox259", "UpDown113", "StaticText154", 0, 49, 5),
    spinner(258, "BitBtn263", "CheckBox260", "UpDown114", "StaticText155", 0, 49, 5),
    spinner(259, "BitBtn264", "CheckBox261", "UpDown115", "StaticText156", 0, 49, 5),
    spinner(260, "BitBtn265", "CheckBox262", "UpDown116", "StaticText157", 0, 49, 5),
    spinner(261, "BitBtn266", "CheckBox263", "UpDown117", "StaticText158", 0, 500, 5),
    spinner(262, "BitBtn267", "CheckBox264", "UpDown118", "StaticText159", 0, 500, 5),
    spinner(263, "BitBtn268", "CheckBox265", "UpDown119", "StaticText160", 0, 500, 5),
    spinner(264, "BitBtn269", "CheckBox266", "UpDown120", "StaticText161", 0, 500, 5),
    spinner(265, "BitBtn270", "CheckBox267", "UpDown121", "StaticText162", 0, 500, 5),
    spinner(266, "BitBtn271", "CheckBox268", "UpDown122", "StaticText163", 0, 500, 5),
    spinner(267, "BitBtn272", "CheckBox269", "UpDown123", "StaticText164", 0, 500, 5),
};

// Digits.
constexpr Row tabSheet13Rows[] = {
    spinner(268, "BitBtn305", "CheckBox306", "UpDown154", "StaticText220", 0, 15, 0),
    spinner(269, "BitBtn306", "CheckBox307", "UpDown155", "StaticText221", 0, 15, 4),
    spinner(270, "BitBtn290", "CheckBox291", "UpDown156", "StaticText222", 0, 15, 0),
    spinner(271, "BitBtn291", "CheckBox292", "UpDown157", "StaticText223", 0, 15, 3),
    spinner(272, "BitBtn292", "CheckBox293", "UpDown158", "StaticText224", 0, 15, 0),
    spinner(273, "BitBtn293", "CheckBox294", "UpDown159", "StaticText225", 0, 15, 3),
    spinner(274, "BitBtn294", "CheckBox295", "UpDown160", "StaticText226", 0, 15, 0),
    spinner(275, "BitBtn295", "CheckBox296", "UpDown161", "StaticText227", 0, 15, 3),
    spinner(276, "BitBtn296", "CheckBox297", "UpDown162", "StaticText228", 0, 15, 0),
    spinner(277, "BitBtn297", "CheckBox298", "UpDown163", "StaticText229", 0, 15, 3),
    spinner(278, "BitBtn298", "CheckBox299", "UpDown184", "StaticText252", 0, 15, 0),
    spinner(279, "BitBtn299", "CheckBox300", "UpDown185", "StaticText253", 0, 15, 3),
    spinner(280, "BitBtn285", "CheckBox286", "UpDown186", "StaticText254", 0, 5, 0),
    spinner(281, "BitBtn286", "CheckBox287", "UpDown187", "StaticText255", 0, 6, 3),
    spinner(282, "BitBtn287", "CheckBox288", "UpDown188", "StaticText256", 0, 7, 0),
    spinner(283, "BitBtn288", "CheckBox289", "UpDown189", "StaticText257", 0, 8, 3),
    spinner(284, "BitBtn289", "CheckBox290", "UpDown190", "StaticText258", 0, 9, 0),
    spinner(285, "BitBtn27", "CheckBox193", "UpDown126", "StaticText186", 0, 10, 0),
    spinner(286, "BitBtn28", "CheckBox242", "UpDown127", "StaticText187", 0, 11, 0),
    spinner(287, "BitBtn29", "CheckBox243", "UpDown128", "StaticText188", 0, 12, 0),
};

// Arithmetic.
constexpr Row tabSheet16Rows[] = {
    spinner(288, "BitBtn303", "CheckBox350", "UpDown138", "StaticText271", 1, 350, 5),
    spinner(289, "BitBtn307", "CheckBox351", "UpDown139", "StaticText272", 1, 600, 5),
    spinner(290, "BitBtn308", "CheckBox352", "UpDown140", "StaticText276", 1, 600, 5),
    spinner(291, "BitBtn310", "CheckBox353", "UpDown144", "StaticText277", 1, 600, 5),
    spinner(292, "BitBtn311", "CheckBox354", "UpDown145", "StaticText278", 1, 600, 5),
    spinner(293, "BitBtn224", "CheckBox356", "UpDown146", "StaticText284", 1, 600, 5),
};
// Ties a page name to its rows while the registry is built; buildRegistry copies the name into the
// tabSheet of each filter. The span does not own the rows: it refers to the arrays above, which
// are namespace constants and live as long as the program.
struct Sheet {
    std::string_view name;
    std::span<const Row> rows;
};

// The sheets in the order of their filter numbers, so that the rows come out ascending.
constexpr Sheet sheetsByFilterNumber[] = {
    {"TabSheet1", tabSheet1Rows},   {"TabSheet2", tabSheet2Rows},   {"TabSheet3", tabSheet3Rows},
    {"TabSheet4", tabSheet4Rows},   {"TabSheet5", tabSheet5Rows},   {"TabSheet6", tabSheet6Rows},
    {"TabSheet7", tabSheet7Rows},   {"TabSheet8", tabSheet8Rows},   {"TabSheet9", tabSheet9Rows},
    {"TabSheet10", tabSheet10Rows}, {"TabSheet12", tabSheet12Rows}, {"TabSheet13", tabSheet13Rows},
    {"TabSheet16", tabSheet16Rows},
};

// Both ends belong to the range, so one from 250 to 250 holds exactly one number, and one whose
// first exceeds its last would hold none.
struct NumberRange {
    int first;
    int last;
    constexpr bool contains(int number) const { return first <= number && number <= last; }
};

// Taking the array by reference lets N be deduced, so a list can grow without a length to update.
// The ranges need no particular order. A number in a gap between them is not contained, as with 55
// and 71 to 75 in skipOne below.
template <std::size_t N> constexpr bool inAny(const NumberRange (&ranges)[N], int number) {
    return std::ranges::any_of(ranges, [number](const NumberRange& range) { return range.contains(number); });
}

// The yes/no filters of the ranked-position sheets take only "<>" and "="; the position values (55, 79,
// 103, 127) and the date-and-numbers count (200) on the same sheets take all four conditions.
constexpr ConditionMenu menuOf(int number) {
    // These lie inside the yes/no ranges by number but have a spinner and a base. A number added
    // here becomes a four-condition filter, so its row must then be built with spinner, or the
    // check after the registry fails.
    constexpr int countingFilters[] = {55, 79, 103, 127, 200};
    // Filter 47 lies in 31 to 150 and is not listed, so it is yes/no; 79 lies there too but is
    // listed, so it is not; 160 lies in neither range. A number added after 293 would get
    // PopupMenu1 by default.
    const bool yesNo = (NumberRange{31, 150}.contains(number) || NumberRange{199, 222}.contains(number)) &&
                       std::ranges::find(countingFilters, number) == std::ranges::end(countingFilters);
    // This choice also fixes the filter's kind in buildRegistry, and with it how hits are judged
    // and whether the condition comes first in the button's caption.
    return yesNo ? ConditionMenu::PopupMenu2 : ConditionMenu::PopupMenu1;
}

// Filters 10, 15, 19 and 20 have no band: "=" accepts their base alone in the button's count and in the
// forecast (the hit-table row still applies column 9).
constexpr bool hasNoBand(int number) {
    // Feeds buttonEquals directly and forecastEquals through forecastHasNoBand, so a number added
    // here becomes exact in both.
    return number == 10 || number == 15 || number == 19 || number == 20;
}

// The forecast compares 262..267 with an average over all draws before the forecast row and accepts only
// the base there, while their chart applies the band.
constexpr bool forecastHasNoBand(int number) {
    // Filter 261 uses the band in both places, 262 uses it for the button but is exact in the
    // forecast, and 10 is exact in both.
    return hasNoBand(number) || NumberRange{262, 267}.contains(number);
}

// Leading draws the overlay does not judge. The list is the program's own: it does not always follow how far
// a filter looks back (draws N-2 and N-3 on the position sheets skip one draw, the triple repeats fewer
// than their depth, the date filters 56, 80, 104, 128 and 200 skip one draw although they look at none).
constexpr int overlaySkipOf(int number) {
    // On the position sheets these ranges take in the rows whose code looks one, two or three
    // draws back, such as 32 to 46 with the codes 1111 to 1351. The position values 55, 79, 103
    // and 127 fall into the gaps and get 0. So do 31 and 199, unlike the other dateRoot rows.
    constexpr NumberRange skipOne[] = {
        {32, 46},   {52, 54},   {56, 70},   {76, 78},   {80, 94},   {100, 102},
        {104, 118}, {124, 126}, {128, 142}, {148, 150}, {200, 214}, {220, 222},
    };
    // Each range is the five rows of one position sheet that look four draws back: 47 to 51, for
    // instance, have the codes 1411 to 1451.
    constexpr NumberRange skipTwo[] = {
        {47, 51}, {71, 75}, {95, 99}, {119, 123}, {143, 147}, {215, 219},
    };
    // The repeat filters 175..198 in filter order.
    constexpr int repeatSkips[] = {1, 2, 3, 4, 2, 3, 4, 3, 4, 4, 3, 4, 5, 6, 7, 8, 9, 10, 4, 5, 6, 7, 8, 9};
    // The range test has to guard the subscript, since number - 175 fits the 24 entries only for
    // 175 to 198. Filter 175 reads entry 0 and skips 1 draw, 192 reads entry 17 and skips 10, the
    // largest value, and 198 reads entry 23 and skips 9.
    if (NumberRange{175, 198}.contains(number)) {
        return repeatSkips[number - 175];
    }
    if (inAny(skipOne, number)) {
        return 1;
    }
    // A number in none of the lists gets 0, and overlayEnabledFilters then judges it from draw 1,
    // because it starts at skip + 1.
    return inAny(skipTwo, number) ? 2 : 0;
}

// Filters that read a sixth number (of the draw, of an earlier draw or of the combination).
constexpr bool readsSixthNumber(int number) {
    // On the sheets for positions 1 to 5 only the rows with place 6 in their code belong here,
    // such as 52 with 1161; the sheet for position 6, 199 to 222, belongs here as a whole. The
    // result becomes sixNumbersOnly, which filterPresent tests. A filter that reads a sixth number
    // but is missing from this list would still run on a 5-number lottery.
    constexpr NumberRange sixth[] = {
        {52, 54},   {76, 78},   {100, 102}, {124, 126}, {148, 150}, {159, 160}, {171, 174},
        {199, 222}, {250, 250}, {254, 254}, {257, 257}, {259, 260}, {267, 267},
    };
    return inAny(sixth, number);
}

// The filters the forecast judges from the combination and the forecast date alone; the rest compare with
// the stored draws.
constexpr ForecastPass passOf(int number) {
    // The gaps matter as much as the ranges: 5 and 262 to 269 lie between them and come out as
    // Second, as does every two-condition filter.
    constexpr NumberRange firstPass[] = {{1, 4}, {6, 24}, {223, 261}, {270, 293}};
    constexpr int positionValues[] = {55, 79, 103, 127};
    // Picks 151, 153 and so on up to 171, eleven filters in all. Their even neighbours go to the
    // second pass, and 173 is odd but lies past the range. Renumbering rows on this sheet by one
    // would swap the passes.
    const bool shareOrDigit = NumberRange{151, 171}.contains(number) && number % 2 == 1;
    const bool first = inAny(firstPass, number) || shareOrDigit ||
                       std::ranges::find(positionValues, number) != std::ranges::end(positionValues);
    return first ? ForecastPass::First : ForecastPass::Second;
}

// Moving most spinners puts the forecast's figures out of date; the position values, the date count and
// the digit filters 268..287 leave them. The date spinners 151, 155 and 157 keep the focus where it is.
constexpr SpinnerRules spinnerRulesOf(int number) {
    constexpr int keepForecast[] = {55, 79, 103, 127, 200};
    constexpr int keepFocus[] = {151, 155, 157};
    // Filter 1 clears the figures, while 55 is exempted by the list and 268 by the range. The rule
    // is worked out for each filter, so rows without a spinner, such as 32, come out as true as
    // well; the flag does not tell whether a spinner exists.
    const bool clears = std::ranges::find(keepForecast, number) == std::ranges::end(keepForecast) &&
                        !NumberRange{268, 287}.contains(number);
    // The second flag is true except for 151, 155 and 157, and those three still clear the
    // forecast. The values are given by position, so their order must match the members of
    // SpinnerRules.
    return {clears, std::ranges::find(keepFocus, number) == std::ranges::end(keepFocus)};
}

// Walks the sheets in list order and each sheet's rows from top to bottom. The place of a filter
// in the result follows entirely from how the tables are written, since nothing is sorted here.
constexpr std::array<FilterInfo, registeredFilterCount> buildRegistry() {
    // A slot that no row fills keeps its default contents. One still at number 0 cannot exceed the
    // number before it, so isWellFormed would reject a registeredFilterCount larger than the count
    // of rows.
    std::array<FilterInfo, registeredFilterCount> table{};
    std::size_t next = 0;
    for (const Sheet& sheet : sheetsByFilterNumber) {
        for (const Row& row : sheet.rows) {
            // Menu, kind and the rule for "=" all derive from this one value, so a filter cannot
            // offer two conditions and be judged by four.
            const ConditionMenu menu = menuOf(row.number);
            const bool twoCondition = menu == ConditionMenu::PopupMenu2;
            // A two-condition value is 0 or 1: "=" can only mean the base itself.
            const auto equalsRule = [twoCondition](bool noBand) {
                // Called with two different band lists: filter 262 passes false for the button and
                // true for the forecast, which gives Band and Exact. For a two-condition filter
                // such as 32 the argument has no effect and both come out as Exact.
                return twoCondition || noBand ? EqualsRule::Exact : EqualsRule::Band;
            };
            // C++ requires the named members in the order in which FilterInfo declares them. at
            // checks the index: with more rows than registeredFilterCount it would throw, which
            // during constant evaluation is a compile error.
            table.at(next++) = FilterInfo{
                .number = row.number,
                .button = row.button,
                .checkBox = row.checkBox,
                .tabSheet = sheet.name,
                .menu = menu,
                .kind = twoCondition ? FilterKind::TwoCondition : FilterKind::FourCondition,
                .spinner = row.spinner,
                .buttonEquals = equalsRule(hasNoBand(row.number)),
                .forecastEquals = equalsRule(forecastHasNoBand(row.number)),
                .pass = passOf(row.number),
                .spinnerRules = spinnerRulesOf(row.number),
                .overlaySkip = overlaySkipOf(row.number),
                .forecastCode = row.forecastCode,
                .sixNumbersOnly = readsSixthNumber(row.number),
            };
        }
    }
    return table;
}

// Has static lifetime, so the pointers and spans handed out below stay valid for the whole run.
// The names inside are views of string literals, which live just as long.
constexpr auto registry = buildRegistry();

// Ascending numbers, every row filled, and a spinner on exactly the four-condition filters.
constexpr bool isWellFormed() {
    // Starting at 0 demands a first number of at least 1. Row lookups in the settings table use 0
    // for "no row".
    int previous = 0;
    for (const FilterInfo& filter : registry) {
        const bool hasSpinner = !filter.spinner.upDown.empty();
        // The <= rejects a repeated number as well as a falling one, while a gap such as 24 to 31
        // passes. The second test works in both directions: it fails for a yes/no filter with a
        // spinner and for a four-condition filter without one, such as 55 if it were built with
        // dateRoot.
        if (filter.number <= previous || hasSpinner != (filter.kind == FilterKind::FourCondition)) {
            return false;
        }
        previous = filter.number;
    }
    return true;
}
// Turns a wrong table into a build failure. Otherwise findFilter could miss filters at run time,
// since its binary search is right only on ascending numbers.
static_assert(isWellFormed());

// The pages of PageControl1 in page order.
constexpr std::array<TabSheetInfo, 15> pages = {{
    {"TabSheet11", 0, false, false}, // the number choice
    {"TabSheet13", 1, false, true},
    {"TabSheet1", 2, false, true},
    {"TabSheet10", 3, false, true},
    {"TabSheet7", 4, false, true},
    {"TabSheet8", 5, false, true},
    {"TabSheet12", 6, false, true},
    {"TabSheet2", 7, false, true},
    {"TabSheet3", 8, false, true},
    {"TabSheet4", 9, false, true},
    {"TabSheet5", 10, false, true},
    {"TabSheet6", 11, false, true},
    {"TabSheet9", 12, true, true},
    {"TabSheet15", 13, false, false}, // lucky numbers and calendar: no rows of arr_Filtry
    {"TabSheet16", 14, false, true},
}};

} // namespace

// A loop over this meets the filters in ascending number. overlayEnabledFilters depends on the
// order, because the last filter that takes part sets its navy stretch.
std::span<const FilterInfo> filterRegistry() {
    return registry;
}

const FilterInfo* findFilter(int number) {
    // Binary search for the first entry whose number is not below the wanted one. For 25 that is
    // filter 31, and for 300 it is the end of the table.
    const auto* found = std::ranges::lower_bound(registry, number, {}, &FilterInfo::number);
    // The end must be tested first, because it cannot be dereferenced. The comparison after it
    // turns a near miss, such as 31 for 25, into nullptr.
    return found != registry.end() && found->number == number ? found : nullptr;
}

const FilterInfo* findFilterByButton(std::string_view button) {
    // Searches from the front, because the button names do not rise with the filter numbers and a
    // binary search on them would go wrong. The name must match in full, so BitBtn2 finds filter 2
    // and not filter 3 with its BitBtn23.
    const auto* found = std::ranges::find(registry, button, &FilterInfo::button);
    return found != registry.end() ? found : nullptr;
}

// Page order differs from number order: TabSheet13 comes second here, while its filters are 268 to
// 287, near the end of the registry.
std::span<const TabSheetInfo> tabSheets() {
    return pages;
}

// Pages without filters, such as TabSheet11 and TabSheet15, are found as well. A name that is not
// listed, such as TabSheet14, gives nullptr.
const TabSheetInfo* findTabSheet(std::string_view name) {
    const auto* found = std::ranges::find(pages, name, &TabSheetInfo::name);
    return found != pages.end() ? found : nullptr;
}

namespace {
// Pairs each number from 1 to 49 with its text and its check box; number n is at index n - 1. The
// names cannot be computed from the number, because their numbering jumps: StaticText219 for 29 is
// followed by StaticText230 for 30, and CheckBox285 for 6 by CheckBox301 for 7.
constexpr std::array<NumberControl, numberControls> controls{{
    {1, "StaticText191", "CheckBox246"},  {2, "StaticText192", "CheckBox247"},
    {3, "StaticText193", "CheckBox282"},  {4, "StaticText194", "CheckBox283"},
    {5, "StaticText195", "CheckBox284"},  {6, "StaticText196", "CheckBox285"},
    {7, "StaticText197", "CheckBox301"},  {8, "StaticText198", "CheckBox302"},
    {9, "StaticText199", "CheckBox303"},  {10, "StaticText200", "CheckBox304"},
    {11, "StaticText201", "CheckBox305"}, {12, "StaticText202", "CheckBox308"},
    {13, "StaticText203", "CheckBox309"}, {14, "StaticText204", "CheckBox310"},
    {15, "StaticText205", "CheckBox311"}, {16, "StaticText206", "CheckBox312"},
    {17, "StaticText207", "CheckBox313"}, {18, "StaticText208", "CheckBox314"},
    {19, "StaticText209", "CheckBox315"}, {20, "StaticText210", "CheckBox316"},
    {21, "StaticText211", "CheckBox317"}, {22, "StaticText212", "CheckBox318"},
    {23, "StaticText213", "CheckBox319"}, {24, "StaticText214", "CheckBox320"},
    {25, "StaticText215", "CheckBox321"}, {26, "StaticText216", "CheckBox322"},
    {27, "StaticText217", "CheckBox323"}, {28, "StaticText218", "CheckBox324"},
    {29, "StaticText219", "CheckBox325"}, {30, "StaticText230", "CheckBox326"},
    {31, "StaticText231", "CheckBox327"}, {32, "StaticText232", "CheckBox328"},
    {33, "StaticText233", "CheckBox329"}, {34, "StaticText234", "CheckBox330"},
    {35, "StaticText235", "CheckBox331"}, {36, "StaticText236", "CheckBox332"},
    {37, "StaticText237", "CheckBox333"}, {38, "StaticText238", "CheckBox334"},
    {39, "StaticText239", "CheckBox335"}, {40, "StaticText240", "CheckBox336"},
    {41, "StaticText241", "CheckBox337"}, {42, "StaticText242", "CheckBox338"},
    {43, "StaticText243", "CheckBox339"}, {44, "StaticText244", "CheckBox340"},
    {45, "StaticText245", "CheckBox341"}, {46, "StaticText246", "CheckBox342"},
    {47, "StaticText247", "CheckBox343"}, {48, "StaticText248", "CheckBox344"},
    {49, "StaticText249", "CheckBox345"},
}};
} // namespace

std::span<const NumberControl> numberControlList() {
    return controls;
}

} // namespace quorvex
