/*
 * Turns a DruckFile into PDF bytes, puts them on disk and reads the result back through qpdf,
 * pdftotext and pdftoppm. Data runs from erzeugePdf through schreibeDatei, whose returned path is
 * what the checking functions take. Those first call pruefeWerkzeug, then run their tool through
 * fuehreAus and pick values out of its text with plain string searches. A failing tool is recorded
 * as a test failure, yet the function still returns what it could read. The words from pdfWorte
 * feed seitenText and findeWort; between calls nothing is kept except the files.
 */
#include "druck/support/PdfPruefung.h"

#include "druck/haru/HaruEngine.h"
#include "output/OutputWriterVEmOBuffer.h"

#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/wait.h>

namespace vemo {
namespace test {

namespace {

// Searches for name, equals sign and opening quote together and cuts up to the next quote: xMin in
// a line holding xMin="56.8" gives 56.8. A missing attribute gives an empty string, which atof in
// pdfWorte turns into 0.
std::string attribut(const std::string& zeile, const char* name) {
    const std::string suche = std::string(name) + "=\"";
    const std::string::size_type pos = zeile.find(suche);
    if (pos == std::string::npos) {
        return std::string();
    }
    const std::string::size_type anfang = pos + suche.size();
    return zeile.substr(anfang, zeile.find('"', anfang) - anfang);
}

// The ampersand entity has to come last: "&amp;lt;" stands for the literal text "&lt;", and
// replacing "&amp;" first would turn it into "<".
std::string entschluessele(std::string text) {
    const char* const ersetzungen[][2] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& e : ersetzungen) {
        std::string::size_type pos = 0;
        while ((pos = text.find(e[0], pos)) != std::string::npos) {
            text.replace(pos, std::char_traits<char>::length(e[0]), e[1]);
            // Steps past the character just put in, so that it is not read again as the start of
            // another entity: "&amp;amp;" becomes "&amp;" and stays so.
            pos += 1;
        }
    }
    return text;
}

// Appends one code unit as one, two or three bytes. 0xFC becomes C3 BC: 0xC0 | 3, then 0x80 |
// 0x3C. jsonText passes four hex digits, so the value does not exceed 0xFFFF and three bytes is
// the longest form.
void alsUtf8(unsigned long zeichen, std::string& aus) {
    if (zeichen < 0x80) {
        aus += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        aus += static_cast<char>(0xC0 | (zeichen >> 6));
        aus += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        aus += static_cast<char>(0xE0 | (zeichen >> 12));
        aus += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

// The JSON string that starts after the quote at anfang, unescaped.
std::string jsonText(const std::string& json, std::string::size_type anfang) {
    std::string text;
    // Stops at the first quote without a backslash before it; an escaped quote is consumed
    // together with its backslash in the body and does not end the text.
    for (std::string::size_type i = anfang; i < json.size() && json[i] != '"'; ++i) {
        if (json[i] != '\\' || i + 1 >= json.size()) {
            text += json[i];
            continue;
        }
        const char art = json[++i];
        if (art == 'u' && i + 4 < json.size()) {
            alsUtf8(std::strtoul(json.substr(i + 1, 4).c_str(), nullptr, 16), text);
            // Leaves i on the last hex digit; the loop's own increment then moves to the character
            // after the escape.
            i += 4;
        } else {
            static const char arten[] = "bfnrt";
            static const char zeichen[] = "\b\f\n\r\t";
            // strchr also finds the terminating zero of arten, so a zero byte is kept out of the
            // search.
            const char* const ersatz = art != '\0' ? std::strchr(arten, art) : nullptr;
            // The two arrays run in parallel: 'n' is at index 2 of arten, and index 2 of zeichen
            // is the newline. A quote, backslash or slash is not in arten and stands for itself.
            text += ersatz != nullptr ? zeichen[ersatz - arten] : art;
        }
    }
    return text;
}

// The shell's "command -v" exits with 0 only when it finds the tool. ASSERT_EQ needs a void
// function and leaves just this one, so the caller carries on and its own check fails as well.
void pruefeWerkzeug(const char* name) {
    std::string ausgabe;
    const int rc = fuehreAus(std::string("command -v ") + name, ausgabe);
    ASSERT_EQ(0, rc) << "PDF-Pruefwerkzeug fehlt: " << name;
}

} // namespace

// Answers -1 when the pipe cannot be opened or the command does not exit normally, for example
// when a signal ends it. Error output is not captured unless the command itself redirects it with
// 2>&1.
int fuehreAus(const std::string& befehl, std::string& ausgabe) {
    ausgabe.clear();
    FILE* pipe = ::popen(befehl.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    char puffer[4096];
    size_t n;
    // Reads to the end of the output before pclose, so that the command is not cut off while still
    // writing.
    while ((n = std::fread(puffer, 1, sizeof(puffer), pipe)) > 0) {
        ausgabe.append(puffer, n);
    }
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The buffer is declared before the writer that points to it and so outlives it. A failed output
// is reported but does not stop the function, which then returns what the buffer holds.
std::string erzeugePdf(DruckFile& file) {
    vemo::util::VEmOBuffer puffer;
    BaseIntrusivePtr<vemo::print::output::OutputWriter> writer(new vemo::print::output::OutputWriterVEmOBuffer(&puffer));
    vemo::print::druck::haru::HaruEngine engine;
    EXPECT_TRUE(engine.ausgabe(file, writer));
    return puffer.toString();
}

std::string schreibeDatei(const std::string& name, const std::string& bytes) {
    // Tests run in parallel processes in one folder: the running test's name keeps paths apart.
    std::string pfad = name;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // A name with a slash is taken as a path of its own and left alone, as is a name used outside
    // a running test. Otherwise "a.pdf" in test B of suite A becomes "A.B-a.pdf".
    if (test != nullptr && name.find('/') == std::string::npos) {
        pfad = std::string(test->test_suite_name()) + "." + test->name() + "-" + name;
        // Parameterised tests have slashes in their names, which would otherwise point into
        // folders.
        for (char& c : pfad) {
            if (c == '/') {
                c = '_';
            }
        }
    }
    // The stream is closed when the function returns, so the bytes are written out before a tool
    // opens the path.
    std::ofstream out(pfad, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return pfad;
}

bool qpdfCheck(const std::string& pfad) {
    pruefeWerkzeug("qpdf");
    std::string ausgabe;
    const int rc = fuehreAus("qpdf --check '" + pfad + "' 2>&1", ausgabe);
    EXPECT_EQ(0, rc) << ausgabe;
    // Exit code 0 alone is not enough, the message must be there too. If only the message is
    // missing, the answer is false without a recorded failure.
    return rc == 0 && ausgabe.find("No syntax or stream encoding errors found") != std::string::npos;
}

std::vector<PdfWort> pdfWorte(const std::string& pfad) {
    pruefeWerkzeug("pdftotext");
    std::string ausgabe;
    const int rc = fuehreAus("pdftotext -bbox -enc UTF-8 '" + pfad + "' - 2>&1", ausgabe);
    EXPECT_EQ(0, rc) << ausgabe;
    std::vector<PdfWort> worte;
    int seite = 0;
    std::string::size_type pos = 0;
    while (pos < ausgabe.size()) {
        std::string::size_type ende = ausgabe.find('\n', pos);
        if (ende == std::string::npos) {
            ende = ausgabe.size();
        }
        const std::string zeile = ausgabe.substr(pos, ende - pos);
        pos = ende + 1;
        // Words carry no page number of their own; they belong to the page element opened last.
        // The blank after the tag name keeps other tags that begin alike from counting.
        if (zeile.find("<page ") != std::string::npos) {
            ++seite;
        } else if (zeile.find("<word ") != std::string::npos) {
            // The first '>' closes the opening tag, since one inside the word arrives as an
            // entity. The text lies between it and the closing tag.
            const std::string::size_type a = zeile.find('>');
            const std::string::size_type b = zeile.rfind("</word>");
            PdfWort wort{seite,
                         std::atof(attribut(zeile, "xMin").c_str()),
                         std::atof(attribut(zeile, "yMin").c_str()),
                         std::atof(attribut(zeile, "xMax").c_str()),
                         std::atof(attribut(zeile, "yMax").c_str()),
                         entschluessele(zeile.substr(a + 1, b - a - 1))};
            worte.push_back(wort);
        }
    }
    return worte;
}

std::string pdfText(const std::string& pfad) {
    pruefeWerkzeug("pdftotext");
    std::string ausgabe;
    EXPECT_EQ(0, fuehreAus("pdftotext -layout -enc UTF-8 '" + pfad + "' - 2>&1", ausgabe)) << ausgabe;
    return ausgabe;
}

std::string qpdfJson(const std::string& pfad) {
    pruefeWerkzeug("qpdf");
    std::string ausgabe;
    EXPECT_EQ(0, fuehreAus("qpdf --json '" + pfad + "' 2>&1", ausgabe)) << ausgabe;
    return ausgabe;
}

std::vector<std::string> gliederungsTitel(const std::string& pfad) {
    pruefeWerkzeug("qpdf");
    std::string json;
    EXPECT_EQ(0, fuehreAus("qpdf --json --json-key=outlines '" + pfad + "' 2>&1", json)) << json;
    std::vector<std::string> titel;
    // Includes the opening quote of the value, so the position after the key is the first
    // character jsonText has to read.
    const std::string schluessel = "\"title\": \"";
    for (std::string::size_type at = json.find(schluessel); at != std::string::npos;
         at = json.find(schluessel, at + 1)) {
        titel.push_back(jsonText(json, at + schluessel.size()));
    }
    return titel;
}

std::vector<std::string> seitenInhalte(const std::string& pfad) {
    pruefeWerkzeug("qpdf");
    std::string ausgabe;
    // The PDF itself comes out on standard output here, so error output is dropped rather than
    // mixed into the bytes.
    EXPECT_EQ(0, fuehreAus("qpdf --qdf --object-streams=disable '" + pfad + "' - 2>/dev/null", ausgabe));
    std::vector<std::string> inhalte;
    const std::string marke = "%% Contents for page ";
    for (size_t at = ausgabe.find(marke); at != std::string::npos; at = ausgabe.find(marke, at + 1)) {
        const size_t anfang = ausgabe.find("stream\n", at);
        const size_t ende = ausgabe.find("endstream", at);
        if (anfang == std::string::npos || ende == std::string::npos || ende < anfang) {
            break;
        }
        // 7 is the length of "stream\n"; the cut runs from behind it up to "endstream".
        inhalte.push_back(ausgabe.substr(anfang + 7, ende - anfang - 7));
    }
    return inhalte;
}

// Counts without overlap: "aa" stands twice in "aaaa". The search moves on by the length of was,
// which therefore must not be empty.
size_t zaehle(const std::string& text, const std::string& was) {
    size_t anzahl = 0;
    for (size_t at = text.find(was); at != std::string::npos; at = text.find(was, at + was.size())) {
        ++anzahl;
    }
    return anzahl;
}

int pdfSeiten(const std::string& pfad) {
    pruefeWerkzeug("qpdf");
    std::string ausgabe;
    EXPECT_EQ(0, fuehreAus("qpdf --show-npages '" + pfad + "' 2>&1", ausgabe)) << ausgabe;
    // atoi gives 0 when the output does not begin with a number.
    return std::atoi(ausgabe.c_str());
}

long seitenBild(const std::string& pfad, int seite, int aufloesung, const std::string& name) {
    pruefeWerkzeug("pdftoppm");
    const std::string nummer = std::to_string(seite);
    std::string ausgabe;
    // The same number as first and last page limits the rendering to that page.
    EXPECT_EQ(0, fuehreAus("pdftoppm -png -r " + std::to_string(aufloesung) + " -f " + nummer + " -l " + nummer + " '" +
                               pfad + "' '" + name + "' 2>&1",
                           ausgabe))
        << ausgabe;
    std::string groesse;
    if (fuehreAus("stat -c %s '" + name + "-" + nummer + ".png'", groesse) != 0) {
        return -1;
    }
    return std::atol(groesse.c_str());
}

std::string seitenText(const std::vector<PdfWort>& worte, int seite) {
    std::string text;
    for (const PdfWort& wort : worte) {
        if (wort.seite == seite) {
            if (!text.empty()) {
                text += ' ';
            }
            text += wort.text;
        }
    }
    return text;
}

// Pages count from 1, so 0 is free to mean every page. The pointer leads into worte and is valid
// only as long as that vector lives unchanged.
const PdfWort* findeWort(const std::vector<PdfWort>& worte, const std::string& text, int seite) {
    for (const PdfWort& wort : worte) {
        if (wort.text == text && (seite == 0 || wort.seite == seite)) {
            return &wort;
        }
    }
    return nullptr;
}

} // namespace test
} // namespace vemo
