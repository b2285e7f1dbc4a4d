// Writes the index of a WordNet database's definitions that lettrix-find
// reads for a search by meaning:  lettrix-gloss-index WORDNET_DIR OUTPUT
#include <fstream>
#include <iostream>

#include "lexicon/WordNet.h"
#include "meaning/GlossIndex.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lettrix-gloss-index WORDNET_DIR OUTPUT\n";
        return 2;
    }
    const auto open = lettrix::lexicon::WordNet::open(argv[1]);
    if (!open.wordnet) {
        std::cerr << open.error << "\n";
        return 1;
    }
    const auto index = lettrix::meaning::GlossIndex::build(*open.wordnet);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    index.save(out);
    out.close();
    if (!out) {
        std::cerr << "Cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
