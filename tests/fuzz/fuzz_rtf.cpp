// Arbitrary bytes as the help document. readRtf must come back with a
// document whatever it is given, and keep within the bounds it promises.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "rtf/RtfLimits.h"
#include "rtf/RtfReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A document's fonts need a GUI application; no screen is needed. It is
    // never destroyed: at exit it would be torn down after the libraries it
    // relies on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::unique_ptr<QTextDocument> document = lettrix::rtf::readRtf(bytes);
    if (!document) std::abort();
    // The closing note may add a little beyond the bound; never much more.
    const qsizetype shown = document->characterCount();
    if (shown > lettrix::rtf::kMaxShownCharacters + 1000) std::abort();
    if (document->blockCount() > lettrix::rtf::kMaxShownParagraphs + 10) std::abort();
    return 0;
}
