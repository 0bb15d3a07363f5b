#pragma once
// Runs a built program of the project as a user would, capturing its exit
// code and both output streams. Arguments are quoted for the shell; none may
// hold a single quote.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The example raids of the source tree, with a final "/".
inline const std::string EXEMPLES = SENTOLY_SOURCE_DIR "/resources/examples/";

struct SResultatProgramme {
    int nCode = -1;
    std::string strSortie;
    std::string strErreurs;
};

inline std::string LitFichierBinaire(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// strProgramme run with tabArgs; stdout and stderr go through files of dossier.
inline SResultatProgramme LanceProgramme(const std::string& strProgramme,
                                         const std::vector<std::string>& tabArgs,
                                         const std::filesystem::path& dossier)
{
    std::string strCommande = "'" + strProgramme + "'";
    for (const std::string& arg : tabArgs)
        strCommande += " '" + arg + "'";
    const auto sortie = dossier / "stdout", erreurs = dossier / "stderr";
    strCommande += " >'" + sortie.string() + "' 2>'" + erreurs.string() + "' </dev/null";
    SResultatProgramme res;
    const int nStatut = std::system(strCommande.c_str());
    res.nCode = WIFEXITED(nStatut) ? WEXITSTATUS(nStatut) : -1;
    res.strSortie = LitFichierBinaire(sortie);
    res.strErreurs = LitFichierBinaire(erreurs);
    return res;
}

// A fresh directory per test, named after the test, removed afterwards.
class CTestDossier : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_dossier = std::filesystem::temp_directory_path() /
                    ("sentoly-cli-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dossier);
        std::filesystem::create_directories(m_dossier);
    }
    void TearDown() override { std::filesystem::remove_all(m_dossier); }

    std::string Chemin(const char* szNom) const { return (m_dossier / szNom).string(); }
    // Writes a file of the test's directory; returns its path.
    std::string Ecrit(const char* szNom, const std::string& strOctets) const
    {
        std::ofstream(Chemin(szNom), std::ios::binary) << strOctets;
        return Chemin(szNom);
    }
    // sentoly-cli run with tabArgs, its output streams kept in the test's directory.
    SResultatProgramme Lance(const std::vector<std::string>& tabArgs) const
    {
        return LanceProgramme(SENTOLY_CLI, tabArgs, m_dossier);
    }

    std::filesystem::path m_dossier;
};
