/*
 * Reads a GPX trace from memory or from disk into an STraceGpx. Bytes go through a CLecteur, whose
 * Termine then produces the function's result, with the trace or the message. LitFichier picks the
 * path by size: 4 MiB and above go to LitFichierParallele, which can itself fall back on
 * LitFichierFlux. For that reason LitFichierFlux must not call either of the other two.
 */
#include "files/GpxLecture.h"
#include "files/GpxLecteur.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <expat.h>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace gpx_lecture;

bool CGpxLecture::LitDate(const char* sz, int64_t& nTemps)
{
    return DateVersTemps(sz, nTemps);
}

bool CGpxLecture::LitTampon(std::string tampon, const std::string& strNom, STraceGpx& trace,
                            std::string& strMessage)
{
    // Emptied before anything can fail, so the early return below leaves no earlier points behind.
    trace = STraceGpx();
    CLecteur lecteur(strNom);
    if (!lecteur.Pret()) {
        strMessage = "Le fichier \"" + strNom + "\" est trop gros pour la m\xC3\xA9moire disponible.";
        return false;
    }
    lecteur.AnalyseTexte(tampon.data(), tampon.size());
    return lecteur.Termine(trace, strMessage);
}

bool CGpxLecture::LitFichier(const std::string& strChemin, STraceGpx& trace, std::string& strMessage)
{
    // Below this a file reads faster in one stream than threads start.
    constexpr uint64_t TAILLE_MIN = uint64_t(4) << 20;
    struct stat st;
    // This stat only chooses the path. When it fails, LitFichierFlux meets the same trouble at its
    // own open or fstat and writes the message.
    if (::stat(strChemin.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<uint64_t>(st.st_size) >= TAILLE_MIN)
        return LitFichierParallele(strChemin, 0, trace, strMessage);
    return LitFichierFlux(strChemin, trace, strMessage);
}

bool CGpxLecture::LitFichierFlux(const std::string& strChemin, STraceGpx& trace, std::string& strMessage)
{
    trace = STraceGpx();
    // O_NONBLOCK: a pipe must not wait for a writer; only regular files are read.
    const int fd = ::open(strChemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        strMessage = "Impossible de lire le fichier \"" + strChemin + "\".";
        return false;
    }
    CLecteur lecteur(strChemin);
    bool bLu = true;
    if (!lecteur.Pret()) {
        lecteur.Refuse(" est trop gros pour la m\xC3\xA9moire disponible.");
    } else {
        for (;;) {
            void* pTampon = lecteur.Tampon();
            if (!pTampon) {
                lecteur.Refuse(" est trop gros pour la m\xC3\xA9moire disponible.");
                break;
            }
            const ssize_t n = ::read(fd, pTampon, CLecteur::TAILLE_BLOC);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                bLu = false;
                break;
            }
            // The empty read at the end of the file is passed on too, with the last-block flag
            // set, before the loop stops.
            if (!lecteur.Analyse(static_cast<int>(n), n == 0) || n == 0)
                break;
        }
    }
    ::close(fd);
    // A device error returns without Termine, so it is reported as a read failure rather than as a
    // fault in the XML.
    if (!bLu) {
        strMessage = "Impossible de lire le fichier \"" + strChemin + "\".";
        return false;
    }
    return lecteur.Termine(trace, strMessage);
}
