/*
 * Checks CImportDos by building raid files as byte strings, importing them into a CSentolyDoc and
 * comparing the outcome with the expected places. Importe feeds a string to the importer, and
 * Lieux flattens the resulting document into SLieuAttendu values that can be compared and printed.
 * A table drives valid, refused and truncated input. Further tests cover the members the import
 * leaves at their defaults, a byte source that fails part-way, and a real file on disk.
 */
#include "files/ImportDos.h"

#include "FabriqueDos.h"
#include "model/SentolyDoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// Holds just the place members that the table compares; the other CLieu members are checked
// against their defaults in a separate test.
struct SLieuAttendu {
    std::string strNom;
    int32_t bEtape;
    int32_t nAltitude;
    float fDistance;
};

SResultatImportDos Importe(const std::string& strFichier, CSentolyDoc& doc)
{
    // The size travels apart from the pointer, so zero bytes inside the file do not end it early.
    return CImportDos::ImporteMemoire(reinterpret_cast<const unsigned char*>(strFichier.data()),
                                      strFichier.size(), doc);
}

std::vector<SLieuAttendu> Lieux(const CSentolyDoc& doc)
{
    std::vector<SLieuAttendu> tab;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        const CLieu& l = *doc.GetLieu(i);
        tab.push_back({l.m_strNom, l.m_bEtape, l.m_nAltitude, l.m_fDistance});
    }
    return tab;
}

// EXPECT_EQ on vectors finds this operator and PrintTo by argument-dependent lookup, so both must
// stay in the namespace of SLieuAttendu. Exact float comparison works because the distances used,
// such as 3.5 and 1.25, have exact binary forms.
bool operator==(const SLieuAttendu& a, const SLieuAttendu& b)
{
    return a.strNom == b.strNom && a.bEtape == b.bEtape && a.nAltitude == b.nAltitude &&
           a.fDistance == b.fDistance;
}

void PrintTo(const SLieuAttendu& l, std::ostream* os)
{
    *os << "{" << l.strNom << ", " << l.bEtape << ", " << l.nAltitude << ", " << l.fDistance << "}";
}

const std::string NOM_31 = "Col de la Grande Casse par le N"; // 31 bytes

struct SCas {
    const char* szNom;
    std::string strFichier;
    EEtatImportDos eEtat;
    // Expected even when the version is refused; it is 0 when the file is too short to hold the
    // version word.
    int nVersion;
    std::vector<SLieuAttendu> tabLieux;
};

} // namespace

TEST(ImportDos, FilesOfBothVersionsAndTheirFaults)
{
    // A 22-byte header and two 78-byte records make 178 bytes. The truncated cases cut this
    // string: 177 bytes leave one whole record, 21 leave the count incomplete.
    const std::string strDeux = FichierDos(3, 2, DeuxEnregistrements());
    const std::vector<SLieuAttendu> deux = {{"A", 0, 2450, 3.5f}, {"B", 1, 2000, 0.0f}};
    // Bytes 9C FF form 0xFF9C, 65436 unsigned, which must come out as 65436 - 65536 = -100. Stage
    // word 0x0100 has a zero low byte, so testing that byte alone would give 0 instead of the
    // expected 1. Once the count is read, running out of data still counts as a successful import
    // of the whole records found.
    const SCas tabCas[] = {
        {"version 3", strDeux, EEtatImportDos::Importe, 3, deux},
        {"version 4 skips one more header byte", FichierDos(4, 2, DeuxEnregistrements()),
         EEtatImportDos::Importe, 4, deux},
        {"version 5 refused",
         FichierDos(5, 2, DeuxEnregistrements()),
         EEtatImportDos::VersionIncompatible,
         5,
         {}},
        {"version 0 refused",
         FichierDos(0, 2, DeuxEnregistrements()),
         EEtatImportDos::VersionIncompatible,
         0,
         {}},
        {"altitude 9C FF",
         FichierDos(3, 1, {{0, "Lac", 0xFF9C, 1.25f}}),
         EEtatImportDos::Importe,
         3,
         {{"Lac", 0, -100, 1.25f}}},
        {"any non-zero stage word",
         FichierDos(3, 1, {{0x0100, "X", 5, 0.0f}}),
         EEtatImportDos::Importe,
         3,
         {{"X", 1, 5, 0.0f}}},
        {"31-byte name without its zero",
         FichierDos(3, 1, {{0, NOM_31, 100, 2.0f}}),
         EEtatImportDos::Importe,
         3,
         {{NOM_31, 0, 100, 2.0f}}},
        {"name bytes unconverted",
         FichierDos(3, 1, {{0, "Ref\x82 \xE9t\xE9", 1, 0.0f}}),
         EEtatImportDos::Importe,
         3,
         {{"Ref\x82 \xE9t\xE9", 0, 1, 0.0f}}},
        {"empty name", FichierDos(3, 1, {{0, "", 1, 0.0f}}), EEtatImportDos::Importe, 3, {{"", 0, 1, 0.0f}}},
        {"cut in the second record",
         strDeux.substr(0, strDeux.size() - 1),
         EEtatImportDos::Importe,
         3,
         {{"A", 0, 2450, 3.5f}}},
        {"more records announced than present", FichierDos(3, 9, DeuxEnregistrements()),
         EEtatImportDos::Importe, 3, deux},
        {"trailing bytes after the announced records", strDeux + "junk", EEtatImportDos::Importe, 3, deux},
        {"count 0", FichierDos(3, 0, DeuxEnregistrements()), EEtatImportDos::Importe, 3, {}},
        {"version 4 header without its last byte",
         FichierDos(4, 2, {}).substr(0, 22),
         EEtatImportDos::Importe,
         4,
         {}},
        {"header cut before the count", strDeux.substr(0, 21), EEtatImportDos::VersionIncompatible, 3, {}},
        {"only the version word", strDeux.substr(0, 2), EEtatImportDos::VersionIncompatible, 3, {}},
        {"one byte", strDeux.substr(0, 1), EEtatImportDos::EchecLecture, 0, {}},
        {"empty file", "", EEtatImportDos::EchecLecture, 0, {}},
    };
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(cas.szNom);
        // A new document for each case lets m_nLus be compared directly with the total number of
        // places.
        CSentolyDoc doc;
        const SResultatImportDos res = Importe(cas.strFichier, doc);
        EXPECT_EQ(res.m_eEtat, cas.eEtat);
        EXPECT_EQ(res.m_nVersion, cas.nVersion);
        EXPECT_EQ(Lieux(doc), cas.tabLieux);
        EXPECT_EQ(res.m_nLus, doc.GetNbLieux());
        // Appending marks the raid modified; nothing appended leaves it as it was.
        EXPECT_EQ(doc.IsModified(), !cas.tabLieux.empty());
    }
}

TEST(ImportDos, EveryOtherMemberKeepsItsDefaultAndPlacesAreAppended)
{
    CSentolyDoc doc;
    // This place exists before the import, so the imported ones must land at indexes 1 and 2 and
    // leave index 0 untouched.
    doc.AjouteLieuLu()->m_strNom = "D\xE9j\xE0 l\xE0";
    Importe(FichierDos(3, 2, DeuxEnregistrements()), doc);
    // A wrong count stops the test here, before the loop dereferences places 1 and 2.
    ASSERT_EQ(doc.GetNbLieux(), 3);
    EXPECT_EQ(doc.GetLieu(0)->m_strNom, "D\xE9j\xE0 l\xE0");
    for (int i : {1, 2}) {
        const CLieu& l = *doc.GetLieu(i);
        EXPECT_EQ(l.m_nProfondeur, 0);
        EXPECT_EQ(l.m_strRestauration, "Sac");
        EXPECT_EQ(l.m_strCouchage, "Tente");
        EXPECT_EQ(l.m_strDeplacement, "Ski");
        EXPECT_EQ(l.m_tsArrivee, CTimeSpan(0));
        EXPECT_EQ(l.m_tsDepart, CTimeSpan(0));
        EXPECT_EQ(l.m_strLeader, "leader ?");
        EXPECT_EQ(l.m_strCommentaire, "");
    }
    EXPECT_EQ(doc.GetChampTexte(2, 1, false), "A");
}

namespace
{

// A device that fails after a number of bytes.
class CSourceDefaillante : public ISourceDos
{
  public:
    CSourceDefaillante(std::string str, size_t nAvantErreur) : m_str(std::move(str)), m_nReste(nAvantErreur)
    {
    }
    size_t Lit(unsigned char* p, size_t n) override
    {
        const size_t nLu = std::min({n, m_nReste, m_str.size() - m_nPos});
        std::memcpy(p, m_str.data() + m_nPos, nLu);
        m_nPos += nLu;
        m_nReste -= nLu;
        // A short read is a device error only once the budget is used up; reaching the end of the
        // string with budget left is a plain end of file. A read ending exactly on the budget
        // succeeds, and the next one fails.
        m_bErreur = nLu < n && m_nReste == 0;
        return nLu;
    }
    bool Erreur() const override { return m_bErreur; }

  private:
    std::string m_str;
    size_t m_nReste;
    size_t m_nPos = 0;
    bool m_bErreur = false;
};

} // namespace

TEST(ImportDos, ADeviceErrorKeepsThePlacesAlreadyRead)
{
    const std::string strFichier = FichierDos(3, 2, DeuxEnregistrements());
    // The failures fall inside the version word, inside the header, and 5 bytes into the second
    // record (22 + 78 + 5 = 105), where one complete place has already been added.
    for (const auto& [nAvant, nLieux] : {std::pair{1u, 0}, {10u, 0}, {22u + 78u + 5u, 1}}) {
        SCOPED_TRACE(nAvant);
        CSentolyDoc doc;
        CSourceDefaillante source(strFichier, nAvant);
        const SResultatImportDos res = CImportDos::Importe(source, doc);
        EXPECT_EQ(res.m_eEtat, EEtatImportDos::EchecLecture);
        EXPECT_EQ(doc.GetNbLieux(), nLieux);
    }
}

TEST(ImportDos, FromAFile)
{
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dossier = fs::temp_directory_path() / ("sentoly-dos-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string strFichier = (dossier / "RAID.DAT").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is imported.
    std::ofstream(strFichier, std::ios::binary) << FichierDos(4, 2, DeuxEnregistrements());

    CSentolyDoc doc;
    EXPECT_EQ(CImportDos::Importe(strFichier, doc).m_eEtat, EEtatImportDos::Importe);
    EXPECT_EQ(doc.GetNbLieux(), 2);
    // A missing file and a directory must both be reported as a failure to open, although Linux
    // lets a directory be opened for reading and fails only on the read.
    for (const fs::path& p : {dossier / "absent.dat", dossier}) {
        CSentolyDoc vide;
        EXPECT_EQ(CImportDos::Importe(p.string(), vide).m_eEtat, EEtatImportDos::EchecOuverture) << p;
        EXPECT_EQ(vide.GetNbLieux(), 0);
        EXPECT_FALSE(vide.IsModified());
    }
    fs::remove_all(dossier);
}
