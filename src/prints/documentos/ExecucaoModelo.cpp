#include "prints/documentos/ExecucaoModelo.h"

#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/Printer.h"
#include "platform/print/Report.h"
#include "prints/documentos/ModeloEscritorio.h"
#include "prints/documentos/U_ImprimeDocumento.sql.h"

#include <QFileInfo>
#include <QRegularExpression>

using sql = U_ImprimeDocumento_sql;

namespace {

/// The kinds of a parameter as the binding names them; any other leaves the statement's own type.
FieldType TipoBind(const QString& tipo)
{
    if (tipo == "Caracter")
        return FieldType::String;
    if (tipo == "Numérico")
        return FieldType::Float;
    if (tipo == "Data")
        return FieldType::DateTime;
    return FieldType::Unknown;
}

} // namespace

void ConsultasModelo::Cria(TComponent* owner, int modelo, const QString& prefixo, bool parametros, Report* relatorio)
{
    QStringList nomesParametros;
    if (parametros)
        for (TDataSet& parametro : CriaQuery(sql::ParametrosModelo, {{"ID_MODELO_DOCUMENTO", modelo}}))
            nomesParametros << parametro["NOME"].AsString();
    for (TDataSet& linha : CriaQuery(sql::ConsultasModelo, {{"ID_MODELO_DOCUMENTO", modelo}})) {
        auto& consulta = *consultas.emplace_back(std::make_unique<Consulta>());
        consulta.nome = linha["NOME"].AsString();
        consulta.master = linha["NOME_MASTER"].IsNull();
        consulta.query = std::make_unique<TQuery>(owner);
        consulta.query->Name = prefixo + consulta.nome;
        consulta.query->SetSQL(linha["COMANDO_SQL"].AsString());
        // A detail follows its master's current row, which gives it the parameters of the master's column names. A
        // marker that names one of the model's parameters takes that parameter's value, whatever the master holds.
        if (!consulta.master)
            if (TQuery* master = Busca(linha["NOME_MASTER"].AsString()))
                consulta.query->SetMaster(master, nomesParametros);

        if (parametros)
            for (TDataSet& parametro : CriaQuery(sql::ParametrosModelo, {{"ID_MODELO_DOCUMENTO", modelo}})) {
                const QString nome = parametro["NOME"].AsString();
                if (!consulta.query->HasParam(nome))
                    continue;
                const FieldType tipo = TipoBind(parametro["TIPO"].AsString());
                if (tipo != FieldType::Unknown)
                    consulta.query->SetParamType(nome, tipo);
                if (parametro["PARAMETRO_INTERNO"].AsInteger() == 0)
                    consulta.query->Param(nome) = parametro["VALOR_DEFAULT"].Value();
            }
        if (relatorio)
            relatorio->AddSource("RBpp_" + consulta.nome, *consulta.query);
    }
}

TQuery* ConsultasModelo::Busca(const QString& nome) const
{
    for (const auto& consulta : consultas)
        if (SameName(consulta->nome, nome))
            return consulta->query.get();
    return nullptr;
}

QStringList MesclaCopias(const QString& arquivo, const QString& extensao, int modelo, const ConsultasModelo& consultas,
                         bool reabre, bool semMestreNenhuma)
{
    const ModeloEscritorio documento(ReadFile(arquivo));
    const QStringList masters = [&] {
        QStringList nomes;
        for (TDataSet& linha : CriaQuery(sql::MastersModelo, {{"ID_MODELO_DOCUMENTO", modelo}}))
            nomes << linha["NOME"].AsString();
        return nomes;
    }();
    if (masters.isEmpty())
        return semMestreNenhuma ? QStringList() : QStringList{arquivo};
    QStringList copias;
    for (const QString& nome : masters) {
        TQuery* consulta = consultas.Busca(nome);
        if (!consulta)
            continue;
        if (reabre)
            consulta->Close();
        if (!consulta->Active())
            consulta->Open();
        for (TDataSet& linha : *consulta) {
            ValoresLinha valores;
            for (const TField* campo : linha.Fields())
                valores.emplace_back(campo->FieldName(), campo->AsString());
            const QString copia = arquivo + QString::number(copias.size()) + extensao;
            WriteFile(copia, documento.Mescla(valores));
            copias << copia;
        }
    }
    return copias;
}

namespace {

/// What a copy is shown and saved as: the model's name, and which copy it is when there are several. A copy's file is
/// the model's with the copy's number, or the note's key, before its extension ("contrato.odt1.odt",
/// "declaracao.odt-9510.odt").
QString NomeDaCopia(const QStringList& copias, qsizetype indice)
{
    static const QRegularExpression Marca(R"(\.[^.]+-?\d+$)");
    QString nome = QFileInfo(copias[indice]).completeBaseName();
    const QRegularExpressionMatch marca = Marca.match(nome);
    if (!marca.hasMatch())
        return nome; // the model itself, which no master query copied
    nome.truncate(marca.capturedStart());
    return copias.size() > 1 ? nome + " " + QString::number(indice + 1) : nome;
}

void MostraCopia(const QString& pdf, const QStringList& copias, qsizetype indice)
{
    const QString nome = NomeDaCopia(copias, indice);
    PreviewPdfFile(pdf, nome, nome);
}

} // namespace

bool ImprimeCopias(const QStringList& copias, const QString& impressora, int vias)
{
    bool tudo = true;
    for (qsizetype indice = 0; indice < copias.size(); ++indice) {
        const QString& copia = copias[indice];
        try {
            const QString pdf = ConverteParaPdf(copia);
            // Without any printer the copy is shown, from where it can be saved.
            if (InstalledPrinters().isEmpty()) {
                MostraCopia(pdf, copias, indice);
                continue;
            }
            for (int via = 0; via < vias; ++via)
                Desktop::Current->PrintFile(pdf, impressora);
            Sleep(500);
            for (int espera = 0; espera < 119 && Desktop::Current->QueuedJobs(impressora) > 0; ++espera)
                Sleep(500);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            // Told, not passed over in silence: the user would otherwise take the missing copy for printed.
            MessageDlg(QString::fromUtf8(erro.what()), Msg::Warning, Answers::Ok, AdvertenciaModelo);
            tudo = false;
        }
    }
    return tudo;
}

QString ArquivoModelo(const QString& pasta, const QString& nome)
{
    return pasta + SafeFileName(QString(nome).replace('\\', '/'));
}

bool AbreCopias(const QStringList& copias)
{
    bool tudo = true;
    for (qsizetype indice = 0; indice < copias.size(); ++indice) {
        const QString& copia = copias[indice];
        try {
            Desktop::Current->Open(copia);
        } catch (const EInOutError& erro) {
            // A desktop without a program for the copy still lets it be seen, and saved, as the suite prints it.
            try {
                MostraCopia(ConverteParaPdf(copia), copias, indice);
            } catch (const EInOutError&) {
                MessageDlg(erro.what(), Msg::Warning, Answers::Ok, AdvertenciaModelo);
                tudo = false;
            }
        }
    }
    return tudo;
}

bool FaltaSoftware(const QString& software)
{
    if (software != "NENHUM")
        return false;
    MessageDlg(SemSoftwareModelo, Msg::Error, Answers::Ok, AdvertenciaModelo);
    return true;
}

void AvisaFalhaModelo(const std::exception& erro)
{
    MessageDlg("Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do modelo cadastrado ou "
               "se o mesmo não está sendo visualizado!\r\n" +
                   QString::fromUtf8(erro.what()),
               Msg::Warning, Answers::Ok, AdvertenciaModelo);
}
