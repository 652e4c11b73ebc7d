/*
 * Builds the table of subcommands on the first request and hands out that same table afterwards.
 * Options that several commands share word for word are written once as local values and copied
 * into each option list that names them; the others stand inside their command's entry. An entry
 * is pure data: it joins the text a user reads with the option list the arguments are parsed
 * against, so an edit here changes both what is explained and what is accepted. The work itself is
 * done by the cmd_ functions, which receive the arguments already parsed.
 */
#include "cli/command_table.h"

// The table is constructed during the first call and is const from then on, so it never grows or
// moves its entries, and a caller may keep a pointer to an entry or to its option list while the
// program runs. The language makes that first construction happen once even when several threads
// call at the same time. The pointer stops being good when static objects are destroyed at exit.
const std::vector<CliCommand>& cli_commands() {
    // The three values are the option as typed, the name its value has in the help, and the help
    // text. This wording speaks of a single IN and serves info, stats, analyze, render and
    // worksheet. convert and transform accept many files, so they carry their own --from entry
    // that says "every IN"; a change to the text here does not reach those two.
    const CliOption FROM = {"--from", "FMT", "the format to read IN as"};
    // nullptr in the second place marks a switch that takes no value, as with --json or --center;
    // a name there would announce one. render and worksheet share this entry, and
    // cli_picture_options reads it for both. The text is two adjacent literals that the compiler
    // joins, so the blank after "shadow;" has to stay or the words on either side run together.
    const CliOption REALISTIC = {
        "--realistic", nullptr,
        "threads as they look sewn: real width, shaded, with their shadow; "
        "jumps and trims left out"};
    // Goes with REALISTIC in render and worksheet, where cli_picture_options puts both into the
    // RenderOptions. The default appears here only as words in the help text, as do the defaults
    // and ranges of the other options in the table. Rewording them changes no behaviour, so they
    // must be edited together with the code that applies them.
    const CliOption BACKGROUND = {"--background", "COLOR",
                                  "the fabric under the design, such as \"#1f3a5c\" or \"navy\" "
                                  "(default: none, transparent)"};
    // Shared by convert and index. The range in the text is the one cli_jobs_option enforces, so
    // the two have to change together. For a conversion, "one for each core" is the value 0 in
    // ConversionJob::jobs: --jobs 0 is refused as a usage error, which leaves 0 free to mean that
    // the option was not given.
    const CliOption JOBS = {"--jobs", "N",
                            "how many files to work on at once, 1 to 1024 (default: one for "
                            "each core)"};
    // Entries are filled by position, and the two bools at the end are easy to swap: first reads,
    // then writes. letter has false, true because it starts from TEXT; analyze has true, false
    // because its output is always CSV. The entries with writes set are those offering --to. In a
    // synopsis the leading blank matters: render's two lines are one form, while convert's two
    // lines are two. transform's help promises that changes happen in the order listed, so its
    // options cannot be reordered freely: with --center --rotate 90, the turn is still described
    // as coming first.
    static const std::vector<CliCommand> commands = {
        {"convert",
         "convert IN OUT [--from FMT] [--to FMT]\n"
         "convert IN... -o DIR --to FMT [--from FMT] [--jobs N]\n",
         "read designs and write them in another format",
         "Reads the design IN and writes it to OUT. The formats come from the last three\n"
         "characters of the names (IN's from its first bytes when its name gives none);\n"
         "--from and --to name them instead. \"-\" as IN or OUT is standard input or output.\n"
         "\n"
         "With -o, every IN is written into the folder DIR (made when missing) under its\n"
         "own name with the extension of FMT. A file that cannot be converted is reported\n"
         "on a line of its own and the others go on; a summary follows, and the exit\n"
         "status is 1 when any failed. The files are converted side by side, one on each\n"
         "core.\n",
         {{"-o", "DIR", "write every IN into the folder DIR; needs --to"},
          {"--to", "FMT", "the format to write"},
          {"--from", "FMT", "the format to read every IN as"},
          JOBS},
         true,
         true},
        {"index",
         "index DIR [--json] [--jobs N]\n",
         "every design under DIR with its format, size, stitches, colours, trims and hoops",
         "Lists every design file under the folder DIR and the folders below it (names that\n"
         "start with a dot aside), one line each in the order of their paths: the path, the\n"
         "format, the size in mm, the stitches, colours and trims, and the hoops of View >\n"
         "Hoop it fits. A file that cannot be read is listed with the reason and the others\n"
         "go on; the exit status is then 1. The files are read side by side, one on each\n"
         "core.\n",
         {{"--json", nullptr,
           "print one JSON array instead, an object for each design (its keys are listed in "
           "threadmill-cli(1))"},
          JOBS},
         true,
         false},
        {"info",
         "info IN [--json] [--from FMT]\n",
         "size, scale, colour and stitch counts, variables, thread colours and the design's "
         "messages",
         "Prints the four status bar texts of the design (size, scale, colours, stitches),\n"
         "then its variables, its thread colours and its messages. An empty design is\n"
         "described, then reported as an error.\n",
         {{"--json", nullptr,
           "print one JSON object instead, for scripts (its keys are listed in threadmill-cli(1))"},
          FROM},
         true,
         false},
        {"stats",
         "stats IN [--from FMT]\n",
         "the statistics report",
         "Prints the statistics report: the entries by type, the size and centre, the\n"
         "stitch lengths and their distribution.\n",
         {FROM},
         true,
         false},
        {"analyze",
         "analyze IN [-o FILE] [--from FMT]\n",
         "the corner analysis as a CSV design (default lines.csv in the current folder)",
         "Reduces every sewn run of the design to the points where it turns by more than\n"
         "5 degrees and writes the result as a CSV design.\n",
         {{"-o", "FILE",
           "where to write it (default lines.csv in the current folder; \"-\" is standard "
           "output)"},
          FROM},
         true,
         false},
        {"render",
         "render IN OUT.png|.svg|.pdf [--size N] [--realistic]\n"
         " [--background COLOR] [--timeout S] [--from FMT]\n",
         "the design drawn as the view draws it: a PNG picture, an SVG drawing or a PDF",
         "Draws the design as the view draws it, without the editing marks, and writes it\n"
         "to OUT in the format its name ends in. .png (or any other name; \"-\" is standard\n"
         "output): a picture fitted to --size on a transparent background, what file\n"
         "managers run for thumbnails. .svg: a drawing with one path per colour block in\n"
         "millimetres, in the thread colours. .pdf: the design at actual size on a page of\n"
         "its own. A design without a single stitch is an error, and nothing is written.\n"
         "A drawing that takes longer than --timeout is finished coarser, and says so.\n",
         {{"--size", "N",
           "PNG: the longer side of the picture in pixels, 1 to 8192 (default 512); the shorter "
           "follows the design's proportions"},
          REALISTIC,
          BACKGROUND,
          {"--timeout", "S", "the seconds the drawing may take (default 5)"},
          FROM},
         true,
         false},
        {"worksheet",
         "worksheet IN OUT.pdf [--speed N] [--template] [--hoop WxH]\n"
         " [--paper a4|letter] [--realistic]\n"
         " [--background COLOR] [--from FMT]\n",
         "the worksheet to sew from, as a PDF: picture, sizes, sewing time, threads",
         "Writes the design's worksheet to OUT.pdf (\"-\" is standard output): its picture,\n"
         "name, size, stitches, colour changes, trims and an estimated sewing time, and\n"
         "the threads in sewing order with their numbers, stitches and lengths. The time\n"
         "adds 30 s for every colour change and 5 s for every trim to the stitches sewn\n"
         "at --speed.\n",
         {{"--speed", "N", "the machine's stitches a minute, 50 to 2000 (default 700)"},
          {"--template", nullptr,
           "add a template: the design at actual size with the hoop and its centre, over several "
           "pages with marks when it is larger than one"},
          {"--hoop", "WxH", "the hoop the template shows, in mm, such as 130x180"},
          {"--paper", "a4|letter", "the paper (default: the one of the locale)"},
          REALISTIC,
          BACKGROUND,
          FROM},
         true,
         false},
        {"letter",
         "letter TEXT OUT [--style running|fill|satin] [--font F]\n"
         " [--height MM] [--stitch MM] [--passes N]\n"
         " [--no-details] [--angle DEG] [--spacing MM]\n"
         " [--density MM] [--pull-compensation MM]\n"
         " [--no-underlay] [--to FMT]\n",
         "the stitches Add Lettering makes for TEXT, written to OUT",
         "Writes the stitches that Add Lettering appends for TEXT to an empty design at\n"
         "(0, 0) to OUT (\"-\" is standard output). The running style, the default, sews\n"
         "running stitches around every outline. Fill sews rows of stitches inside the\n"
         "letters, over an underlay of rows at right angles; satin sews zigzag columns\n"
         "across their strokes, over a run along each column's centre (strokes wider than\n"
         "8 mm are filled). Fill and satin tie every letter in and off, and trim between\n"
         "letters more than 2 mm apart. An option of another style is a usage error.\n",
         {{"--style", "S", "running (the default), fill or satin"},
          {"--font", "F", "the font's name (default \"Times New Roman\")"},
          {"--height", "MM",
           "the height of the text's outline in mm (default: the font's own size, 48 points)"},
          {"--stitch", "MM",
           "running: the stitch length in mm (default 1); fill: the stitch length in the rows, "
           "at most 7 (default 3.5)"},
          {"--passes", "N", "running: the number of running threads (default 2)"},
          {"--no-details", nullptr, "running: stitch straight across small details"},
          {"--angle", "DEG",
           "fill: the rows' angle, counter-clockwise from the x axis (default 45)"},
          {"--spacing", "MM", "fill: the distance between rows in mm (default 0.4)"},
          {"--density", "MM",
           "satin: the distance between stitches on one side of a column in mm (default 0.4)"},
          {"--pull-compensation", "MM",
           "satin: how much wider than its stroke a column is sewn, 0 to 2 mm (default 0.2)"},
          {"--no-underlay", nullptr, "fill and satin: sew no underlay"},
          {"--to", "FMT", "the format to write"}},
         false,
         true},
        {"transform",
         "transform IN OUT [--rotate DEG] [--mirror x|y]\n"
         " [--scale PERCENT | --width MM | --height MM] [--merge-colors]\n"
         " [--min-stitch MM] [--center] [--from FMT] [--to FMT]\n"
         "transform IN... -o DIR [--to FMT] [OPTIONS]\n",
         "turn, mirror, resize, merge colours and clean up designs as the Edit menu does",
         "Reads the design IN, changes it as the options say, in the order they are listed\n"
         "here whatever the order given, and writes it to OUT as convert does. With -o,\n"
         "every IN is written into the folder DIR under its own name, in the format of\n"
         "--to or else in its own.\n",
         {{"--rotate", "DEG",
           "turn by DEG degrees about the design's centre, counter-clockwise (negative: "
           "clockwise); quarter turns are exact"},
          {"--mirror", "x|y", "x: left and right swap; y: top and bottom swap"},
          {"--scale", "PERCENT", "resize to PERCENT of the size (100 is the same)"},
          {"--width", "MM", "resize to this width in mm, the height in proportion"},
          {"--height", "MM", "resize to this height in mm, the width in proportion"},
          {"--merge-colors", nullptr,
           "sew blocks of one thread together where no block between them overlaps"},
          {"--min-stitch", "MM", "remove stitches shorter than MM, joining each into the next"},
          {"--center", nullptr, "move the design's centre onto the hoop's centre (the origin)"},
          {"-o", "DIR", "write every IN into the folder DIR"},
          {"--to", "FMT", "the format to write"},
          {"--from", "FMT", "the format to read every IN as"}},
         true,
         true},
    };
    // Returns a reference to the static table, not to a local copy, so it stays good after the
    // call and repeated calls cost no copying of the entries.
    return commands;
}
