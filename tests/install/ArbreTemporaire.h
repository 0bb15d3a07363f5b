#pragma once
// Temporary trees for the installer's tests: files and directories made from
// relative paths, and a sorted listing of everything under a directory.
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace fs = std::filesystem;

class CArbre
{
  public:
    CArbre() { EXPECT_TRUE(m_dir.isValid()); }
    std::string Racine() const { return m_dir.path().toStdString(); }
    std::string operator/(const std::string& strRelatif) const { return Racine() + '/' + strRelatif; }

    // A file (its parents created) holding its own relative name, or strTexte.
    std::string Fichier(const std::string& strRelatif, const std::string& strTexte = {}) const
    {
        const std::string strChemin = *this / strRelatif;
        fs::create_directories(fs::path(strChemin).parent_path());
        std::ofstream(strChemin) << (strTexte.empty() ? strRelatif : strTexte);
        return strChemin;
    }
    std::string Repertoire(const std::string& strRelatif) const
    {
        fs::create_directories(*this / strRelatif);
        return *this / strRelatif;
    }

  private:
    QTemporaryDir m_dir;
};

inline std::string Contenu(const std::string& strChemin)
{
    std::ifstream f(strChemin);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every path under strRacine, relative, directories ending in "/".
inline std::set<std::string> Liste(const std::string& strRacine)
{
    std::set<std::string> tab;
    std::error_code ec;
    if (!fs::exists(strRacine, ec))
        return tab;
    for (auto it = fs::recursive_directory_iterator(strRacine, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::string str = it->path().lexically_relative(strRacine).string();
        if (it->is_directory() && !it->is_symlink())
            str += '/';
        tab.insert(str);
    }
    return tab;
}

// Restores an environment variable when the test ends.
class CVariable
{
  public:
    CVariable(const char* szNom, const std::string& strValeur) : m_szNom(szNom)
    {
        const char* sz = std::getenv(szNom);
        m_bAvant = sz != nullptr;
        m_strAvant = sz ? sz : "";
        setenv(szNom, strValeur.c_str(), 1);
    }
    ~CVariable()
    {
        if (m_bAvant)
            setenv(m_szNom, m_strAvant.c_str(), 1);
        else
            unsetenv(m_szNom);
    }

  private:
    const char* m_szNom;
    std::string m_strAvant;
    bool m_bAvant = false;
};
