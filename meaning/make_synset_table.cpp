// Writes the table of a WordNet database's lemmas and links that the
// programs read for a search by meaning:  lettrix-synset-table WORDNET_DIR OUTPUT
#include <fstream>
#include <iostream>

#include "lexicon/WordNet.h"
#include "meaning/SynsetTable.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lettrix-synset-table WORDNET_DIR OUTPUT\n";
        return 2;
    }
    const auto open = lettrix::lexicon::WordNet::open(argv[1]);
    if (!open.wordnet) {
        std::cerr << open.error << "\n";
        return 1;
    }
    const auto table = lettrix::meaning::SynsetTable::build(*open.wordnet);
    if (!table) {
        std::cerr << "The WordNet database in " << argv[1]
                  << " has data files too large for the synset table\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    table->save(out);
    out.close();
    if (!out) {
        std::cerr << "Cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
