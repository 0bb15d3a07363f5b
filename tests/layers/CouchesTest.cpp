// Every #include of src/ against the layers: a layer includes only itself and
// the layers below it, and Qt only where the layer is built on it. The shared
// include root would let a header-only upward include build and link; this
// test refuses it.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

struct SCouche {
    bool bQt;
    std::set<std::string> tabPermises; // layers it may include, itself aside
};

// The arrows of the design: base is the bottom; plain C++ above it up to
// schedule; platform is Qt and knows nothing of raids.
const std::map<std::string, SCouche>& Couches()
{
    static const std::map<std::string, SCouche> tab = {
        {"base", {false, {}}},
        {"model", {false, {"base"}}},
        {"files", {false, {"model", "base"}}},
        {"schedule", {false, {"files", "model", "base"}}},
        {"cli", {false, {"schedule", "files", "model", "base"}}},
        {"platform", {true, {"base"}}},
        {"install", {true, {"platform", "base"}}},
        {"printing", {true, {"platform", "schedule", "files", "model", "base"}}},
        {"dialogs", {true, {"platform", "schedule", "files", "model", "base"}}},
        {"document", {true, {"dialogs", "printing", "platform", "schedule", "files", "model", "base"}}},
        {"views", {true, {"document", "dialogs", "printing", "platform", "schedule", "files", "model", "base"}}},
        {"shell", {true, {"views", "document", "dialogs", "printing", "platform", "schedule", "files", "model", "base"}}},
    };
    return tab;
}

struct SInclusion {
    int nLigne;
    std::string strCible; // the included path as written
    bool bSysteme;        // <...>
};

// The #include lines of a source text ("# include" too); lines in block
// comments are skipped.
std::vector<SInclusion> Inclusions(const std::string& strTexte)
{
    static const std::regex re(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<SInclusion> tab;
    std::istringstream flux(strTexte);
    std::string strLigne;
    bool bCommentaire = false;
    for (int n = 1; std::getline(flux, strLigne); ++n) {
        if (bCommentaire) {
            if (strLigne.find("*/") == std::string::npos)
                continue;
            bCommentaire = false;
            strLigne = strLigne.substr(strLigne.find("*/") + 2);
        }
        std::smatch m;
        if (std::regex_search(strLigne, m, re))
            tab.push_back({n, m[2].str(), m[1].str() == "<"});
        const size_t nDebut = strLigne.find("/*");
        if (nDebut != std::string::npos && strLigne.find("*/", nDebut) == std::string::npos)
            bCommentaire = true;
    }
    return tab;
}

// Qt's headers all begin with Q ("QString", "QtCore/qglobal.h").
bool EstQt(const SInclusion& inc)
{
    return inc.bSysteme && !inc.strCible.empty() && inc.strCible[0] == 'Q';
}

// The layer a quoted include names ("model/Lieu.h", "../model/Lieu.h"); empty
// for a file of the same directory.
std::string CoucheCible(const std::string& strCible)
{
    std::string str = strCible;
    while (str.starts_with("../"))
        str = str.substr(3);
    const size_t n = str.find('/');
    return n == std::string::npos ? std::string() : str.substr(0, n);
}

std::string Lit(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Layers, ReaderFindsEveryFormOfInclude)
{
    const std::vector<SInclusion> tab = Inclusions("#include \"model/Lieu.h\"\n"
                                                   "  #  include <QString>\n"
                                                   "// #include \"views/Vue.h\" is a comment line\n"
                                                   "/* #include \"shell/A.h\"\n"
                                                   "   #include \"shell/B.h\" */\n"
                                                   "#include <vector>\n"
                                                   "#include \"../platform/Codec.h\"\n");
    ASSERT_EQ(tab.size(), 4u);
    EXPECT_EQ(tab[0].strCible, "model/Lieu.h");
    EXPECT_TRUE(EstQt(tab[1]));
    EXPECT_EQ(tab[1].nLigne, 2);
    EXPECT_FALSE(EstQt(tab[2]));
    EXPECT_EQ(CoucheCible(tab[3].strCible), "platform");
    EXPECT_EQ(CoucheCible("Codec.h"), "");
}

TEST(Layers, EveryIncludeOfTheSourcesFollowsTheLayers)
{
    const std::filesystem::path racine = std::filesystem::path(SENTOLY_SOURCE_DIR) / "src";
    int nFichiers = 0;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(racine)) {
        const std::string strExt = entree.path().extension().string();
        if (!entree.is_regular_file() || (strExt != ".h" && strExt != ".cpp"))
            continue;
        const std::string strCouche = entree.path().lexically_relative(racine).begin()->string();
        const auto itCouche = Couches().find(strCouche);
        ASSERT_NE(itCouche, Couches().end()) << "layer without rules: src/" << strCouche;
        ++nFichiers;
        const std::string strFichier = entree.path().lexically_relative(racine).string();
        for (const SInclusion& inc : Inclusions(Lit(entree.path()))) {
            const std::string strOu =
                "src/" + strFichier + ":" + std::to_string(inc.nLigne) + ": " + inc.strCible;
            if (EstQt(inc)) {
                EXPECT_TRUE(itCouche->second.bQt) << strOu << " (Qt in a plain C++ layer)";
                continue;
            }
            if (inc.bSysteme)
                continue;
            const std::string strCible = CoucheCible(inc.strCible);
            if (strCible.empty() || strCible == strCouche || !Couches().count(strCible))
                continue;
            EXPECT_TRUE(itCouche->second.tabPermises.count(strCible))
                << strOu << " (" << strCouche << " may not include " << strCible << ")";
        }
    }
    EXPECT_GT(nFichiers, 0);
}

} // namespace
