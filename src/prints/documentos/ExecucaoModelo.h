// What every run of a document model does, from the print screen or from the transport documents: the model's named
// statements while the run lasts, the merge of an office model with their master rows and the print of its copies.
#pragma once

#include "frame/Frame.h"

#include <memory>
#include <vector>

class Report;

/// The named statements of one model, masters first, each detail following its master's current row.
class ConsultasModelo {
public:
    struct Consulta {
        QString nome;
        bool master = true;
        std::unique_ptr<TQuery> query;
    };

    /// Components are named `prefixo` + the statement's name; with `parametros`, the model's parameter rows type
    /// each bind of that name and give it its default. A report gets each statement as "RBpp_" + its name.
    void Cria(TComponent* owner, int modelo, const QString& prefixo, bool parametros, Report* relatorio);
    void Remove() { consultas.clear(); }
    /// By its name in any letter case, or null.
    TQuery* Busca(const QString& nome) const;

    std::vector<std::unique_ptr<Consulta>> consultas;
};

/// Merges the office model in `arquivo` with each row of the model's master statements, opening those still closed
/// (or, with `reabre`, each one again), into one copy a row named after the model with the copy's number and
/// `extensao`. Without master statements the model itself is the one copy, unless `semMestreNenhuma`. Gives the
/// copies in order.
QStringList MesclaCopias(const QString& arquivo, const QString& extensao, int modelo, const ConsultasModelo& consultas,
                         bool reabre, bool semMestreNenhuma = false);

/// Converts each copy to PDF and sends it so many times to the printer; after each copy it waits for the printer's
/// queue, never more than a minute, since other programs print there too. A copy that fails is told with its own
/// text and the next one goes on; false when any failed.
bool ImprimeCopias(const QStringList& copias, const QString& impressora, int vias);

/// Opens each copy with the desktop's program for it; a copy that fails is told and the next one goes on. False
/// when any failed.
bool AbreCopias(const QStringList& copias);

/// True, after telling the user, when no suite is there to show or print an office model.
bool FaltaSoftware(const QString& software);

/// Tells why the office model could not be written or merged.
void AvisaFalhaModelo(const std::exception& erro);

/// Where a model's file is written: the temporary folder and the stored name's last part only, so that a name with
/// folders in it writes nowhere else.
QString ArquivoModelo(const QString& pasta, const QString& nome);

inline const QString AdvertenciaModelo = ".:: Advertência ::.";
inline const QString AvisoModelo = ".:: Aviso ::.";
inline const QString SemSoftwareModelo = "Não existe nenhum Software necessário para visualizar o documento!\r"
                                         "Verifique a instalação do Microsoft Office ou OpenOffice";
