/*
 * Holds a batch of CT-e records in memory as schema data sets, one set for the document and one
 * for each modal, filled field by field, from TX2 text or from XML, and written out as a single
 * XML. CreateDataSets builds the sets from the mapping file and registers the TX2 commands; the
 * reading and writing methods need it to have run. A modal's root record carries the HANDLE of its
 * CT-e, and the handlers on the document's insert and scroll append and filter those records, so
 * the modals follow the current CT-e. `state` tells whether a CT-e is open, and Campo uses it to
 * open data sets as they are written to. LoteCTe splices the modals' XML into the document's, and
 * LoadFromXML takes them apart again.
 */
#include "componentes/cte/CTeDataSet.h"

#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/cte/KitCustomCTe.h"
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace cte {

// Ties a modal's element name to the member that owns its data sets, so that one loop can create,
// link, filter, write and read the modals. A null member means the modal is not created.
struct TKitCTeDataSet::Modal {
    const char* nome;
    std::unique_ptr<TKitXSDDatasetCTe> TKitCTeDataSet::*xsd;
};

namespace {

// Kept in the Operacao column of comandosTx2. Zero is left free: LerComandosDoMapeamento uses it
// for an action it does not recognise.
enum Operacao { Inserir = 10, Gravar = 20 };

/// Stands for an element that must be written empty; the writer leaves out empty values.
const QString Vazio = "VAZIO";

// A field that the mapping does not have reads as empty, the same as one without a value, so
// callers can ask for fields that exist in some layouts and not in others.
QString Valor(const TDataSet& dataSet, const char* campo)
{
    const TField* field = dataSet.FindField(campo);
    return field ? field->AsString() : QString();
}

bool EmBranco(const TDataSet& dataSet, const char* campo)
{
    return Valor(dataSet, campo).trimmed().isEmpty();
}

/// Marks the element to be written empty, where the mapping names it.
void MarcarVazio(TDataSet& dataSet, const char* campo)
{
    TField* field = dataSet.FindField(campo);
    // Without a record there is nothing to mark, and Edit must not start one.
    if (!field || dataSet.IsEmpty())
        return;
    if (!dataSet.Editing())
        dataSet.Edit();
    *field = Vazio;
    // The record is posted at once, so one that the caller already had open for writing is closed
    // here too.
    dataSet.Post();
}

bool EditandoOuInserindo(const TDataSet& dataSet)
{
    return dataSet.Editing();
}

/// The large fields of the CT-e, which the schema lets grow past the others.
void RedimensionarCamposGrandesCte(TKitXSDClientDataSetCTe& dataSet)
{
    // The columns are spread over several data sets, so each is resized just where it is found.
    // This runs from AntesCriarDataSet, before the data set is created with its column sizes.
    for (const auto& [campo, tamanho] :
         {std::pair{"xObs_87", 2000}, {"infAdFisco_267", 2000}, {"infAdFisco_507", 1000}, {"qrCodCTe_1500", 2000}})
        if (dataSet.FindField(campo))
            dataSet.SetColumnSize(campo, tamanho);
}

} // namespace

// Opens the command table and nothing more. An object made this way has no data sets, and
// ChecarDataSets raises until CreateDataSets is called.
TKitCTeDataSet::TKitCTeDataSet(TComponent* owner)
    : TComponent(owner),
      comandosTx2(nullptr, {{"Comando", FieldType::String, 50},
                            {"XsdDsName", FieldType::String, 10},
                            {"DatasetName", FieldType::String, 30},
                            {"Operacao", FieldType::Integer, 0}})
{
    comandosTx2.Open();
}

TKitCTeDataSet::TKitCTeDataSet(TComponent* owner, const QString& aMappingFile, const QString& aConfigSection)
    : TKitCTeDataSet(owner)
{
    mappingFileName = aMappingFile;
    SetConfigSection(aConfigSection);
    CreateDataSets();
}

// The mapping path is taken as given, without the search in the version's folder that
// SetMappingFileName does. `versao` is set before CreateDataSets, whose MappingFileName reads it
// for the simplified layout.
TKitCTeDataSet::TKitCTeDataSet(TComponent* owner, const QString& aMappingFile, const QString& aConfigSection,
                               const QString& aVersao)
    : TKitCTeDataSet(owner)
{
    mappingFileName = aMappingFile;
    SetConfigSection(aConfigSection);
    TKitCTEUtils::StrToVersaoManual(aVersao, diretorioLogErro);
    versao = aVersao;
    CreateDataSets();
}

TKitCTeDataSet::~TKitCTeDataSet()
{
    // The document's data sets die first, and must no longer move the modals', which die after them.
    if (xsdDataSet)
        for (const auto& dataSet : xsdDataSet->DataSetList()) {
            dataSet->AfterInsert = nullptr;
            dataSet->AfterScroll = nullptr;
        }
    // The list holds bare pointers to sets owned by the members, so it is emptied before the first
    // of them is destroyed.
    xsdDsList.clear();
    xsdDataSet.reset();
}

// The order of the table matters: the simplified CT-e takes the first three entries (rodo, aereo,
// aquav) and the full one takes all six. A new modal of the simplified layout has to go before
// ferrov, and the counts must follow.
std::span<const TKitCTeDataSet::Modal> TKitCTeDataSet::Modais() const
{
    static const Modal todos[] = {
        {"rodo", &TKitCTeDataSet::xsdDsRodo},   {"aereo", &TKitCTeDataSet::xsdDsAereo},
        {"aquav", &TKitCTeDataSet::xsdDsAquav}, {"ferrov", &TKitCTeDataSet::xsdDsFerrov},
        {"duto", &TKitCTeDataSet::xsdDsDuto},   {"multimodal", &TKitCTeDataSet::xsdDsMultimodal},
    };
    return std::span(todos).first(cteSimplificado ? 3 : 6);
}

void TKitCTeDataSet::Erro(const QString& mensagem) const
{
    throw EKitCTeDataSetError(mensagem, diretorioLogErro);
}

// Tells the layouts in which Incluir, Editar and ProcessarTx2 fill the enviCTe batch record from
// those in which they leave it alone.
bool TKitCTeDataSet::AntesDe400() const
{
    return TKitCTEUtils::StrToVersaoManual(versao, diretorioLogErro) < vm400;
}

// The simplified layout's mapping lies in a SIMP folder under the version's. With versao 4.00,
// "Esquemas/4.00/Map.ini" turns into "Esquemas/4.00\SIMP/Map.ini" and then
// "Esquemas/4.00/SIMP/Map.ini". The replacement touches each place where the version occurs in the
// path, so it should occur in the folder name alone.
QString TKitCTeDataSet::MappingFileName() const
{
    if (!cteSimplificado)
        return mappingFileName;
    if (versao != "4.00")
        throw EKitCTeVersaoManualException(
            QString("Versão do Manual informada: %1 não é suportada na versão simplificada. \rUtilize: 4.00")
                .arg(versao),
            diretorioLogErro);
    const QString simplificado = QString(mappingFileName).replace(versao, versao + "\\SIMP", Qt::CaseInsensitive);
    const QString nativo = QString(simplificado).replace('\\', '/');
    // Both files must exist, the normal mapping as well as the simplified one; the message names
    // the normal one when that is the one not found.
    if (!FileExists(mappingFileName) || !FileExists(nativo))
        throw EKitCTeFileNotFoundException(QString("Arquivo Mapping \"%1\" não foi encontrado.")
                                               .arg(FileExists(mappingFileName) ? simplificado : mappingFileName),
                                           diretorioLogErro);
    return nativo;
}

// An existing path is taken as it is. Otherwise its file name alone, after the last slash of
// either kind, is looked for in Esquemas/<versao>/, so `versao` should be set first. If that fails
// too, the value is kept as given.
void TKitCTeDataSet::SetMappingFileName(const QString& value)
{
    if (FileExists(value)) {
        mappingFileName = value;
        return;
    }
    const QString candidato =
        TKitCTEUtils::ExpandPath("Esquemas/" + versao + "/") + ExtractFileName(QString(value).replace('\\', '/'));
    mappingFileName = FileExists(candidato) ? candidato : value;
}

void TKitCTeDataSet::SetDiretorioLogErro(const QString& value)
{
    // An empty value keeps the folder already in use.
    if (value.isEmpty())
        return;
    diretorioLogErro = TKitCTEUtils::ExpandPath(value);
    GarantirPasta(diretorioLogErro);
}

void TKitCTeDataSet::SetCteSimplificado(bool value)
{
    cteSimplificado = value;
    // The sets are rebuilt only when they came from another mapping file, so setting the flag
    // again on a simplified object keeps its records. The stored path is compared with the
    // expanded form of the new one.
    if (value && xsdDataSet && xsdDataSet->MappingFileName() != TKitGovUtils::ExpandPath(MappingFileName())) {
        // Modais() no longer lists these three, so CreateDataSets would neither rebuild nor reset
        // them. Moving them out leaves the members null, which the other methods read as "not
        // created", while the objects live on in `descartados`.
        for (auto membro : {&TKitCTeDataSet::xsdDsFerrov, &TKitCTeDataSet::xsdDsDuto, &TKitCTeDataSet::xsdDsMultimodal})
            if (this->*membro)
                descartados.push_back(std::move(this->*membro));
        CreateDataSets();
    }
}

void TKitCTeDataSet::ChecarDataSets() const
{
    if (!xsdDataSet)
        Erro("Lista de datasets não criada. Utilize o método CreateDataSets.");
}

// Where the mapping's root is the enviCTe batch, the CT-e is a data set below it and is found by
// name; otherwise the root is itself the CT-e.
TKitXSDClientDataSetCTe& TKitCTeDataSet::DataSetCTe() const
{
    ChecarDataSets();
    TKitXSDClientDataSetCTe* principal = xsdDataSet->DsPrincipal();
    if (principal && SameText(principal->Name, "enviCTe"))
        principal = xsdDataSet->GetDataSetByName(NomeCTe());
    if (!principal)
        Erro("Não foi possível encontrar o dataset CTe");
    return *principal;
}

namespace {

// A modal that was not created (a null `xsd`) and a data set that the mapping lacks end in the
// same error, so callers get a reference and need no null check.
TKitXSDClientDataSetCTe& DataSetDe(TKitXSDDatasetCTe* xsd, const char* nome, const QString& pastaLogErro)
{
    TKitXSDClientDataSetCTe* dataSet = xsd ? xsd->GetDataSetByName(nome) : nullptr;
    if (!dataSet)
        throw EKitCTeDataSetError(QString("Não foi possível encontrar o dataset CTe - %1").arg(nome), pastaLogErro);
    return *dataSet;
}

} // namespace

TKitXSDClientDataSetCTe& TKitCTeDataSet::DataSetEmiDocAnt() const
{
    ChecarDataSets();
    return DataSetDe(xsdDataSet.get(), "emiDocAnt", diretorioLogErro);
}

TKitXSDClientDataSetCTe& TKitCTeDataSet::DataSetOcc() const
{
    ChecarDataSets();
    return DataSetDe(xsdDsRodo.get(), "Occ", diretorioLogErro);
}

TKitXSDClientDataSetCTe& TKitCTeDataSet::DataSetVeic() const
{
    ChecarDataSets();
    return DataSetDe(xsdDsRodo.get(), "veic", diretorioLogErro);
}

TKitXSDClientDataSetCTe& TKitCTeDataSet::DataSetFerroEnv() const
{
    ChecarDataSets();
    return DataSetDe(xsdDsFerrov.get(), "ferroEnv", diretorioLogErro);
}

void TKitCTeDataSet::AntesCriarDataSet(TKitXSDClientDataSetCTe& dataSet)
{
    RedimensionarCamposGrandesCte(dataSet);
}

// Adds the link to the CT-e, and does so just in the modal's root data set, the one named after
// the modal; the groups below it are left as the mapping has them. AposIncluirCTe fills this field
// and AposRolarCTe filters by it.
void TKitCTeDataSet::AntesCriarDataSetModal(TKitXSDClientDataSetCTe& dataSet)
{
    for (const Modal& modal : Modais()) {
        if (!SameText(dataSet.Name, modal.nome))
            continue;
        TField& link = dataSet.AddXsdField(NomeHandleCTe(), TKitXsdField::Kind::Handle, 0, dataSet.Name);
        // The CT-e's record number is put in by the CT-e's own handlers, never by the modal's.
        XsdField(link)->FDataSetLinkName = nullptr;
        return;
    }
}

// Gives a new CT-e one record in each created modal, linked by HANDLE. The fields of whichever
// modal is used can then be written without opening it first; those left blank are recognised as
// empty in LoteCTe.
void TKitCTeDataSet::AposIncluirCTe()
{
    const qint64 handle = DataSetCTe()["HANDLE"].AsInteger();
    for (const Modal& modal : Modais()) {
        TKitXSDClientDataSetCTe* principal = (this->*modal.xsd) ? (this->*modal.xsd)->DsPrincipal() : nullptr;
        if (!principal)
            continue;
        // What is open here was begun before this CT-e was inserted, so it is posted before a new
        // record starts.
        if (EditandoOuInserindo(*principal))
            principal->Post();
        principal->Append();
        (*principal)[NomeHandleCTe()] = handle;
    }
}

// Narrows each modal to the current CT-e: on the CT-e with HANDLE 2 the filter is the link field's
// name followed by " = 2". This is what lets LoteCTe and PreencherVazios read a modal right after
// moving the CT-e's cursor.
void TKitCTeDataSet::AposRolarCTe()
{
    const QString handle = DataSetCTe()["HANDLE"].AsString();
    for (const Modal& modal : Modais()) {
        TKitXSDClientDataSetCTe* principal = (this->*modal.xsd) ? (this->*modal.xsd)->DsPrincipal() : nullptr;
        if (!principal)
            continue;
        const bool editando = EditandoOuInserindo(*principal);
        // Filtering moves the cursor: what is being written is kept first.
        if (editando)
            principal->Post();
        principal->SetFilter({});
        principal->SetFiltered(false);
        // With no HANDLE there is nothing to filter by, and the modal stays unfiltered.
        if (!handle.isEmpty()) {
            principal->SetFilter(NomeHandleCTe() + " = " + handle);
            principal->SetFiltered(true);
        }
        // Writing resumes on the record that the new filter shows, which may not be the one posted
        // above. If the CT-e has no record in this modal, none is opened.
        if (editando && !principal->IsEmpty())
            principal->Edit();
    }
}

// Looks in the document first and then in the modals, the order of xsdDsList, and gives null when
// nothing matches, unlike Parte, which raises.
TKitXSDClientDataSetCTe* TKitCTeDataSet::LocalizarDataSet(const QString& nome) const
{
    ChecarDataSets();
    for (TKitXSDDatasetCTe* xsd : xsdDsList)
        if (TKitXSDClientDataSetCTe* dataSet = xsd->GetDataSetByName(nome))
            return dataSet;
    return nullptr;
}

// Resolves the first half of a qualified name such as "rodo.veic". "enviCTe" stands for the
// document's set whatever its root is and is matched with its exact case, while the modal names
// ignore case.
TKitXSDDatasetCTe& TKitCTeDataSet::XsdDataSetPorNome(const QString& nome) const
{
    ChecarDataSets();
    if (nome == "enviCTe" && xsdDataSet)
        return *xsdDataSet;
    for (const Modal& modal : Modais())
        if (SameText(nome, modal.nome) && (this->*modal.xsd))
            return *(this->*modal.xsd);
    Erro(QString("Erro na carga do arquivo TX2: \"%1\" não é um conjunto de datasets válido.").arg(nome));
}

void TKitCTeDataSet::AdicionarComando(const QString& comando, const QString& xsdDsName, const QString& dataSetName,
                                      int operacao)
{
    comandosTx2.AppendRecord(
        {{"Comando", comando}, {"XsdDsName", xsdDsName}, {"DatasetName", dataSetName}, {"Operacao", operacao}});
}

// A data set "veic" gets the commands "IncluirParte=veic" and "SalvarParte=veic", the very text
// that ProcessarTx2 builds from such a line, so that ExecutarComando finds it by plain comparison.
void TKitCTeDataSet::RegistrarPartes(TKitXSDDatasetCTe& xsd)
{
    const QString principal = xsd.DsPrincipal() ? xsd.DsPrincipal()->Name : QString();
    for (const auto& dataSet : xsd.DataSetList()) {
        AdicionarComando("IncluirParte=" + dataSet->Name, principal, dataSet->Name, Inserir);
        AdicionarComando("SalvarParte=" + dataSet->Name, principal, dataSet->Name, Gravar);
    }
}

// Replaces the sets with new, empty ones, so records not yet written out are lost and references
// to the old data sets no longer hold. The list of bare pointers is cleared before the sets it
// points to are reset.
void TKitCTeDataSet::CreateDataSets()
{
    xsdDsList.clear();
    comandosTx2.EmptyTable();

    const auto criar = [this](std::unique_ptr<TKitXSDDatasetCTe>& xsd, const QString& secao, const QString& mapeamento,
                              void (TKitCTeDataSet::*antesCriar)(TKitXSDClientDataSetCTe&)) {
        xsd.reset();
        xsd = std::make_unique<TKitXSDDatasetCTe>(this);
        xsdDsList.push_back(xsd.get());
        xsd->SetConfigSection(secao);
        xsd->SetMappingFileName(mapeamento);
        // Must be set before CreateXSDDataset, since the handler changes the fields while each
        // data set is still to be created.
        xsd->OnBeforeCreateNewDataSet = {this, antesCriar};
        xsd->CreateXSDDataset();
    };

    // The document comes first: the modals take their mapping path from it, and the handlers below
    // are put on its CT-e data set.
    criar(xsdDataSet, configSection, MappingFileName(), &TKitCTeDataSet::AntesCriarDataSet);
    TKitXSDClientDataSetCTe& documento = DataSetCTe();
    const QString principal = xsdDataSet->DsPrincipal()->Name;
    AdicionarComando("INCLUIR", principal, documento.Name, Inserir);
    AdicionarComando("SALVAR", principal, documento.Name, Gravar);
    RegistrarPartes(*xsdDataSet);
    documento.AfterInsert = [this](TDataSet&) { AposIncluirCTe(); };

    for (const Modal& modal : Modais()) {
        // The section of "rodo" is "MODAL_RODO". All modals share the document's mapping file, so
        // the simplified layout reaches them as well.
        criar(this->*modal.xsd, "MODAL_" + QString(modal.nome).toUpper(), xsdDataSet->MappingFileName(),
              &TKitCTeDataSet::AntesCriarDataSetModal);
        RegistrarPartes(*(this->*modal.xsd));
        // The same handler is set at each pass. It walks all the modals itself and skips those
        // that have no data sets yet.
        documento.AfterScroll = [this](TDataSet&) { AposRolarCTe(); };
    }
    LerComandosDoMapeamento();
}

// Adds the mapping's own command names to the generated ones. The key is "group.action" or
// "set.group.action", with insert or post as the action, and the value is the command.
// "rodo.rodo/veic.post=salvarveic" makes salvarveic post the data set "rodo.veic".
void TKitCTeDataSet::LerComandosDoMapeamento()
{
    QStringList linhas;
    xsdDataSet->Mapping().ReadSectionValues("comandos", linhas);
    for (const QString& original : linhas) {
        const QString linha = original.toLower();
        const qsizetype igual = linha.indexOf('=');
        const QString chave = igual < 0 ? linha : linha.left(igual);
        const QString comando = igual < 0 ? QString() : linha.mid(igual + 1);
        const QStringList partes = chave.split('.');
        // A key with another number of parts is not a command and is skipped; an unknown action in
        // a well-formed key is an error.
        if (partes.size() != 2 && partes.size() != 3)
            continue;
        const QString acao = partes.back();
        const int operacao = acao == "insert" ? Inserir : acao == "post" ? Gravar : 0;
        if (!operacao)
            Erro(QString("Erro na inicialização dos datasets. Configuração inválida de comando no mapeamento: \"%1\" "
                         "(operação \"%2\" inválida)")
                     .arg(linha, acao));
        // Drops the path in front of the group: "infcte/rem" gives "rem", and a name without a
        // slash stays whole.
        const auto semCaminho = [](const QString& nome) { return nome.section('/', -1); };
        if (partes.size() == 3) {
            AdicionarComando(comando, partes[0], partes[0] + '.' + semCaminho(partes[1]), operacao);
            continue;
        }
        const QString alvo = semCaminho(partes[0]);
        // A two-part key does not say which set the group is in, so the first command already
        // registered for that group tells it. A group that was not registered gets no command and
        // raises nothing here.
        for (comandosTx2.First(); !comandosTx2.Eof(); comandosTx2.Next())
            if (SameText(comandosTx2["DatasetName"].AsString(), alvo)) {
                const QString xsdDsName = comandosTx2["XsdDsName"].AsString();
                AdicionarComando(comando, xsdDsName, alvo, operacao);
                break;
            }
    }
}

void TKitCTeDataSet::Incluir()
{
    ChecarDataSets();
    if (state != cteBrowse)
        throw EKitCTeException("Inclusão não permitida. O Dataset está aberto, salve-o antes de continuar.",
                               diretorioLogErro);
    // In these layouts the CT-e goes inside a batch record, made once and before the first CT-e;
    // later calls find it filled and leave it. `versao` is cut to its first four characters, such
    // as "3.00".
    if (AntesDe400())
        if (TKitXSDClientDataSetCTe* lote = xsdDataSet->GetDataSetByName("enviCTe"); lote && lote->IsEmpty()) {
            lote->Append();
            (*lote)["versao"] = versao.left(4);
            (*lote)["idLote"] = idLote;
            lote->Post();
            lote->First();
        }
    IncluirParte(NomeCTe());
    // Set last, so that an insertion that raises leaves the object in cteBrowse.
    state = cteAppend;
}

void TKitCTeDataSet::Editar()
{
    ChecarDataSets();
    if (state != cteBrowse)
        throw EKitCTeException("Edição não permitida. O Dataset está aberto, salve-o antes de continuar.",
                               diretorioLogErro);
    // No CT-e data set is put in edit here. Campo opens each one when a field of it is first asked
    // for.
    state = cteEdit;
    if (AntesDe400())
        if (TKitXSDClientDataSetCTe* lote = xsdDataSet->GetDataSetByName("enviCTe"); lote && !lote->IsEmpty()) {
            lote->Edit();
            (*lote)["versao"] = versao.left(4);
            (*lote)["idLote"] = idLote;
            lote->Post();
        }
}

void TKitCTeDataSet::Salvar()
{
    SalvarParte(NomeCTe());
    // Reached only if the save did not raise; after a failure the CT-e is still counted as open.
    state = cteBrowse;
}

void TKitCTeDataSet::Cancelar()
{
    ChecarDataSets();
    xsdDataSet->DataSetList().CancelDataSetsInList();
    state = cteBrowse;
}

// Does not check `state`, since Incluir comes through here while it is still cteBrowse.
void TKitCTeDataSet::IncluirParte(const QString& aNomeParte)
{
    Parte(aNomeParte).Incluir();
}

void TKitCTeDataSet::EditarParte(const QString& aNomeParte)
{
    ChecarDataSets();
    if (state == cteBrowse)
        throw EKitCTeException("Edição não permitida. Abra o dataset principal para edição antes de continuar.",
                               diretorioLogErro);
    Parte(aNomeParte).Editar();
}

void TKitCTeDataSet::SalvarParte(const QString& aNomeParte)
{
    Parte(aNomeParte).Salvar();
}

// Finds the handler of a group by name. "rodo.veic" names the set and the group; a bare "veic" is
// looked for in the document and then in each modal, and the first set with exactly one match
// wins.
TKitCTeXsdClientDatasetHandler& TKitCTeDataSet::Parte(const QString& aNomeParte)
{
    ChecarDataSets();
    const QStringList partes = aNomeParte.split('.');
    if (partes.size() == 2)
        return XsdDataSetPorNome(partes[0]).DataSetByName(partes[1]);
    for (TKitXSDDatasetCTe* xsd : xsdDsList) {
        // When a set has several groups of this name, they are tried from the last to the first,
        // and the one whose master is open is taken. If no master is open, the search goes on to
        // the next set, so a master must be opened before its repeated group.
        std::vector<TKitXSDClientDataSetCTe*> achados;
        for (const auto& dataSet : xsd->DataSetList())
            if (SameText(dataSet->Name, aNomeParte))
                achados.push_back(dataSet.get());
        if (achados.size() == 1)
            return xsd->HandlerList().Load(*achados.front());
        // The same group at several places of the schema: the one whose master is being written.
        for (auto achado = achados.rbegin(); achado != achados.rend(); ++achado)
            if (const TKitXSDClientDataSetCTe* mestre = (*achado)->Master(); mestre && EditandoOuInserindo(*mestre))
                return xsd->DataSetByXPath((*achado)->XPath);
    }
    // Also reached when the name exists but is repeated and no master of it is being written.
    Erro(QString("Parte \"%1\" não foi encontrada").arg(aNomeParte));
}

// Has a side effect: while a CT-e is open, asking for a field opens its data set for writing.
// After a part has been saved in cteAppend, the next field of it begins another record. In
// cteBrowse the field is returned with its data set untouched.
TField& TKitCTeDataSet::Campo(const QString& aNome)
{
    ChecarDataSets();
    for (TKitXSDDatasetCTe* xsd : xsdDsList)
        for (const auto& dataSet : xsd->DataSetList())
            if (TField* field = dataSet->FindField(aNome)) {
                if (state == cteAppend && dataSet->State() == DataSetState::Browse)
                    dataSet->Append();
                else if (state == cteEdit && dataSet->State() == DataSetState::Browse)
                    dataSet->Edit();
                return *field;
            }
    Erro(QString("Erro: Campo \"%1\" não encontrado no Dataset. Verifique se a versão do manual configurada está "
                 "correta. (Versão configurada: %2)%3")
             .arg(aNome, versao, CampoVersao()));
}

// Makes the same search as Campo but opens nothing, so it can be used to test a name before
// writing.
bool TKitCTeDataSet::CampoExiste(const QString& aNome) const
{
    ChecarDataSets();
    for (TKitXSDDatasetCTe* xsd : xsdDsList)
        for (const auto& dataSet : xsd->DataSetList())
            if (dataSet->FindField(aNome))
                return true;
    return false;
}

void TKitCTeDataSet::LoadFromTX2(const QString& aTX2FilePath)
{
    ChecarDataSets();
    // Comes before the loading, because turning to the simplified layout may rebuild the data
    // sets.
    SetCteSimplificado(TKitCTEUtils::isTx2Simplificado(aTX2FilePath));
    // The argument may be the TX2 text itself rather than a path. The word INCLUIRCTE, in either
    // case, marks it as text, so a path must not contain it.
    if (aTX2FilePath.toUpper().contains("INCLUIRCTE")) {
        LoadFromTX2Content(aTX2FilePath);
        return;
    }
    if (!FileExists(aTX2FilePath))
        throw EKitCTeFileNotFoundException(QString("Arquivo \"%1\" não foi encontrado.").arg(aTX2FilePath),
                                           diretorioLogErro);
    LoadFromTX2Content(TKitCTEUtils::LoadFromFile(aTX2FilePath));
}

void TKitCTeDataSet::LoadFromTX2Content(const QString& aTx2Content)
{
    TKitCTEUtils::StrToVersaoManual(versao, diretorioLogErro);
    ProcessarTx2(aTx2Content);
}

// Runs the first registered command of this name: INCLUIR and SALVAR come before the parts'
// commands, and those before the mapping's. It goes straight to Parte and does not touch `state`,
// so a TX2 loaded in cteBrowse opens its data sets by its commands alone.
void TKitCTeDataSet::ExecutarComando(const QString& comando, int linha)
{
    for (comandosTx2.First(); !comandosTx2.Eof(); comandosTx2.Next()) {
        if (!SameText(comandosTx2["Comando"].AsString(), comando))
            continue;
        const int operacao = static_cast<int>(comandosTx2["Operacao"].AsInteger());
        const QString alvo = comandosTx2["DatasetName"].AsString();
        if (operacao == Inserir)
            Parte(alvo).Incluir();
        else if (operacao == Gravar)
            Parte(alvo).Salvar();
        else
            Erro(QString("Erro na carga do arquivo TX2: operação desconhecida (%1)").arg(operacao));
        return;
    }
    Erro(QString("Comando inválido: \"%1\"\rLinha %2").arg(comando).arg(linha));
}

void TKitCTeDataSet::ProcessarTx2(const QString& aTx2Content)
{
    ChecarDataSets();
    const QStringList linhas = LinhasTx2(aTx2Content);
    // The command of a line, when it is one.
    const auto comando = [](const QString& linha) -> std::optional<QString> {
        // A line without "=" is a command as a whole. "IncluirParte = veic" is one too and becomes
        // "IncluirParte=veic"; any other line with "=" is a field, for which nothing is returned.
        const qsizetype igual = linha.indexOf('=');
        if (igual < 0)
            return linha;
        const QString chave = linha.left(igual).trimmed();
        if (SameText(chave, "INCLUIRPARTE") || SameText(chave, "SALVARPARTE"))
            return chave + '=' + linha.mid(igual + 1).trimmed();
        return std::nullopt;
    };

    // What comes before the first blank line or command is a header, whatever it holds.
    qsizetype numero = 0;
    for (;; ++numero) {
        // A text with neither a blank line nor a command ends here, as it is all header.
        if (numero >= linhas.size())
            throw Exception(QString("Índice da lista fora dos limites (%1)").arg(numero));
        const QString linha = linhas[numero].trimmed();
        if (linha.isEmpty())
            break;
        if (const std::optional<QString> texto = comando(linha)) {
            ExecutarComando(*texto, static_cast<int>(numero + 1));
            // Steps past the command just run, so that the second loop does not run it again.
            ++numero;
            break;
        }
    }
    for (; numero < linhas.size(); ++numero) {
        const QString linha = linhas[numero].trimmed();
        if (linha.isEmpty())
            continue;
        if (const std::optional<QString> texto = comando(linha)) {
            ExecutarComando(*texto, static_cast<int>(numero + 1));
            continue;
        }
        // There is an "=" here, or the line would have been taken as a command. The split is at
        // the first one, so "xObs_87=a=b" gives the field xObs_87 the value "a=b".
        const qsizetype igual = linha.indexOf('=');
        const QString nome = linha.left(igual).trimmed();
        const QString valor = linha.mid(igual + 1).trimmed();
        // A character that XML cannot carry would make the CT-e's XML unreadable: it is refused with its field and
        // line, as any outside text is.
        if (const QString recusa = CaractereInvalidoTx2(nome, valor, numero + 1); !recusa.isEmpty())
            Erro(recusa);
        try {
            TField* field = nullptr;
            for (TKitXSDDatasetCTe* xsd : xsdDsList) {
                for (const auto& dataSet : xsd->DataSetList())
                    if ((field = dataSet->FindField(nome)))
                        break;
                if (field)
                    break;
            }
            if (!field)
                throw Exception(nome);
            Campo(nome) = valor;
        } catch (const EAbort&) {
            // An abort passes through unchanged; other exceptions raised inside the try become the
            // field-not-found error, with the configured version.
            throw;
        } catch (const std::exception&) {
            throw EKitCTeDataSetNaoEncontradoException(
                QString(
                    "Erro: Campo \"%1\" não encontrado no Dataset. Verifique se a versão do manual configurada está "
                    "correta. (Versão configurada: %2)%3")
                    .arg(nome, versao, CampoVersao()),
                diretorioLogErro);
        }
    }
    // Done after the last line, so that an idLote or versao given in the text is kept.
    if (AntesDe400())
        PreencherLote(versao.left(4));
}

// Fills in just what is blank: idLote becomes "0" and versao the text given. A mapping without
// enviCTe has no batch to fill.
void TKitCTeDataSet::PreencherLote(const QString& versaoTexto)
{
    TKitXSDClientDataSetCTe* lote = xsdDataSet->GetDataSetByName("enviCTe");
    if (!lote)
        return;
    if (lote->IsEmpty())
        lote->Append();
    else if (!lote->Editing())
        lote->Edit();
    if (EmBranco(*lote, "idLote"))
        (*lote)["idLote"] = "0";
    if (EmBranco(*lote, "versao"))
        (*lote)["versao"] = versaoTexto;
    lote->Post();
}

void TKitCTeDataSet::First()
{
    Parte(NomeCTe()).First();
}

void TKitCTeDataSet::Last()
{
    Parte(NomeCTe()).Last();
}

void TKitCTeDataSet::Next()
{
    Parte(NomeCTe()).Next();
}

void TKitCTeDataSet::Prior()
{
    Parte(NomeCTe()).Prior();
}

bool TKitCTeDataSet::Eof() const
{
    return DataSetCTe().Eof();
}

int TKitCTeDataSet::Count() const
{
    return DataSetCTe().RecordCount();
}

void TKitCTeDataSet::EmptyDataSets()
{
    ChecarDataSets();
    for (TKitXSDDatasetCTe* xsd : xsdDsList)
        xsd->DataSetList().CleanDataSetsInList();
}

// Computes the access key of each CT-e that lacks it. A full Id is "CTe" and 44 digits, 47
// characters, so one longer than 46 with its check digit filled in is kept. Otherwise both are
// rewritten together: a key ending in 7 gives cDV_16 "7". The fields that make up the key must be
// filled by then.
void TKitCTeDataSet::CalcularChaves()
{
    TKitXSDClientDataSetCTe& cte = DataSetCTe();
    for (cte.First(); !cte.Eof(); cte.Next()) {
        if (Valor(cte, "Id_3").trimmed().size() > 46 && !Valor(cte, "cDV_16").isEmpty())
            continue;
        const TDateTime emissao = XsdDateTimeParaDateTime(Valor(cte, "dhEmi_13"), diretorioLogErro);
        const QString chave = TKitCTEUtils::CalculaChave(
            Valor(cte, "cUF_5"), FormatDateTime("yyyy-mm-dd", emissao), Valor(cte, "CNPJ_95"), Valor(cte, "mod_10"),
            Valor(cte, "serie_11"), Valor(cte, "nCT_12"), Valor(cte, "tpEmis_15"), Valor(cte, "cCT_6"),
            diretorioLogErro);
        cte.Edit();
        cte["Id_3"] = "CTe" + chave;
        cte["cDV_16"] = chave.right(1);
        cte.Post();
    }
}

// Puts the VAZIO mark in state registrations that are blank but must still appear as an element,
// since the writer would leave them out. LoteCTe turns the mark into an empty IE element
// afterwards, so this must run before its AsXML.
void TKitCTeDataSet::PreencherVazios(bool simplificado)
{
    TKitXSDClientDataSetCTe& cte = DataSetCTe();
    // The simplified layout has neither of these looked up, as their getters raise when the data
    // set is not found; the null pointers skip their checks below.
    TKitXSDClientDataSetCTe* emiDocAnt = simplificado ? nullptr : &DataSetEmiDocAnt();
    TKitXSDClientDataSetCTe& occ = DataSetOcc();
    TKitXSDClientDataSetCTe* ferroEnv = simplificado ? nullptr : &DataSetFerroEnv();
    for (cte.First(); !cte.Eof(); cte.Next()) {
        if (!simplificado) {
            const QString tpServ = Valor(cte, "TpServ_26");
            const bool tomadorSemIE = Valor(cte, "indIEToma_1406").trimmed() == "9";
            const bool remetente = !EmBranco(cte, "CNPJ_112") || !EmBranco(cte, "CPF_113");
            // Two cases mark IE_114. With a TpServ_26 other than "3", being blank is enough unless
            // indIEToma_1406 is "9"; with "3", a CNPJ or CPF must be present. So "3" with neither
            // document leaves the element out.
            if (EmBranco(cte, "IE_114") && tpServ != "3" && !tomadorSemIE)
                MarcarVazio(cte, "IE_114");
            else if (EmBranco(cte, "IE_114") && remetente && tpServ == "3")
                MarcarVazio(cte, "IE_114");
            if ((!EmBranco(cte, "CNPJ_165") || !EmBranco(cte, "CPF_166")) && EmBranco(cte, "IE_167") &&
                Valor(cte, "indIEToma_1406") != "9")
                MarcarVazio(cte, "IE_167");
            if ((!EmBranco(cte, "CNPJ_182") || !EmBranco(cte, "CPF_183")) && EmBranco(cte, "IE_184"))
                MarcarVazio(cte, "IE_184");
        }
        if (!EmBranco(cte, "CNPJ_95") && EmBranco(cte, "IE_96"))
            MarcarVazio(cte, "IE_96");
        // Here the UF is required as well: a CNPJ or CPF alone does not bring the empty element.
        if (emiDocAnt && (!EmBranco(*emiDocAnt, "CNPJ_284") || !EmBranco(*emiDocAnt, "CPF_285")) &&
            EmBranco(*emiDocAnt, "IE_286") && !EmBranco(*emiDocAnt, "UF_287"))
            MarcarVazio(*emiDocAnt, "IE_286");
        if (!EmBranco(occ, "CNPJ_316") && EmBranco(occ, "IE_318"))
            MarcarVazio(occ, "IE_318");
        if (ferroEnv && !EmBranco(*ferroEnv, "CNPJ_388") && EmBranco(*ferroEnv, "IE_390"))
            MarcarVazio(*ferroEnv, "IE_390");
    }
}

void TKitCTeDataSet::LoteCTe(QString& aXML)
{
    ChecarDataSets();
    if (cteSimplificado || Valor(DataSetCTe(), "tpCTe_18").trimmed() == "5" ||
        Valor(DataSetCTe(), "tpCTe_18").trimmed() == "6") {
        if (versao != "4.00")
            throw EKitCTeVersaoManualException(
                QString("Versão do Manual informada: %1 não é suportada na versão simplificada. \rUtilize: 4.00")
                    .arg(versao),
                diretorioLogErro);
        SetCteSimplificado(true);
    } else
        SetCteSimplificado(false);
    const bool simplificado = cteSimplificado;
    // Records still open are posted in the document and the modals before the keys, the marks and
    // the XML are worked out from them.
    for (TKitXSDDatasetCTe* xsd : xsdDsList)
        xsd->DataSetList().PostDataSetsInList();

    TKitXSDClientDataSetCTe& cte = DataSetCTe();
    CalcularChaves();
    PreencherVazios(simplificado);

    TKitXPath documento;
    // The marks become empty elements in the text before it is parsed.
    documento.SetXml(xsdDataSet->AsXML().replace("<IE>VAZIO</IE>", "<IE></IE>"));
    const QString ns = TKitCustomCTe::NamespaceCTe;
    // What a modal's AsXML gives when its record has no data, which is how the blank records made
    // by AposIncluirCTe are told from filled ones.
    const QString vazioDoModal = "<%1 xmlns=\"" + ns + "\"/>";
    QHash<int, QString> modais;
    // Moving the CT-e's cursor refilters the modals through AposRolarCTe, so each AsXML below
    // holds this CT-e's modal alone.
    for (cte.First(); !cte.Eof(); cte.Next()) {
        const int n = cte.RecNo();
        QStringList preenchidos;
        for (const Modal& modal : Modais()) {
            QString texto = (this->*modal.xsd)->AsXML();
            const QString nome = modal.nome;
            if (nome == "rodo" || nome == "ferrov")
                texto.replace("<IE>VAZIO</IE>", "<IE></IE>");
            else if (nome == "aereo")
                texto.replace("<xDime>VAZIO</xDime>", "<xDime></xDime>");
            if (texto.trimmed() != vazioDoModal.arg(nome))
                preenchidos << CompactarXml(texto);
        }
        // A CT-e may carry one modal at most; none is accepted.
        if (preenchidos.size() > 1)
            Erro("Favor preencher com dados somente um modal");
        if (!preenchidos.isEmpty())
            modais.insert(n, preenchidos.front());
        // The infModal of the n-th CT-e gets a text marker, such as ***XMLMODAL_2*** for the
        // second, in place of its content. The modal is put in after the document is turned back
        // into text, where its tags are not escaped as they would be by SetText.
        if (documento.SelectSingleNode(QString("//*[local-name()=\"%1\"][%2]//*[local-name()=\"infModal\"]")
                                           .arg(simplificado ? "CTeSimp" : "CTe")
                                           .arg(n)))
            documento.SelectedNode.SetText(QString("***XMLMODAL_%1***").arg(n));
    }

    // Id before versao, as the authority writes them.
    if (documento.SelectNodes("//*[local-name()=\"infCte\"][@versao and @Id]"))
        for (const XmlNode& infCte : documento.SelectedNodes) {
            // Removing the attribute and setting it again places it after the ones that remain.
            const QString versaoInf = infCte.Attribute("versao");
            infCte.AttributeNode("versao").Remove();
            infCte.SetAttribute("versao", versaoInf);
        }

    QString xml = CompactarXml(documento.Xml());
    // The closing asterisks keep the marker of 1 from matching that of 10. A CT-e without a modal
    // has no entry in `modais`, and its marker is replaced by nothing.
    for (int n = 1; n <= cte.RecordCount(); ++n)
        if (const qsizetype onde = xml.indexOf(QString("***XMLMODAL_%1***").arg(n)); onde >= 0)
            xml.replace(onde, QString("***XMLMODAL_%1***").arg(n).size(), modais.value(n));
    // The modal was written as a document of its own, with its own xmlns; inside the CT-e it takes
    // the namespace of the elements around it.
    for (const Modal& modal : Modais())
        xml.replace(QString("<%1 xmlns=\"%2\">").arg(modal.nome, ns), QString("<%1>").arg(modal.nome),
                    Qt::CaseInsensitive);
    // Assigned only at the end, so a failure on the way leaves the caller's text as it was.
    aXML = xml;
}

void TKitCTeDataSet::LoadFromXML(const QString& aXML)
{
    SetCteSimplificado(TKitCTEUtils::isXMlSimplificado(aXML));
    // Sets that already hold records are rebuilt, so that what is loaded replaces them instead of
    // being added to them.
    if (!xsdDataSet || !xsdDataSet->DsPrincipal()->IsEmpty())
        CreateDataSets();
    TKitCTEUtils::StrToVersaoManual(versao, diretorioLogErro);
    // The argument is a path when such a file exists, and the XML itself otherwise. Either way it
    // is also parsed into `documento`, from which the modals are loaded one by one below.
    const bool arquivo = FileExists(aXML);
    TKitXPath documento;
    if (arquivo) {
        xsdDataSet->LoadFromXMLFile(aXML);
        documento.SetXml(TKitGovUtils::LoadFromFile(aXML));
    } else {
        xsdDataSet->LoadFromXMLContent(aXML);
        documento.SetXml(aXML);
    }

    QStringList termos;
    // Joined with "or", the terms select a child of infModal that is one of the current layout's
    // modals. A CT-e without such a child is passed over.
    for (const Modal& modal : Modais())
        termos << QString("local-name()=\"%1\"").arg(modal.nome);
    TKitXSDClientDataSetCTe& cte = DataSetCTe();
    for (cte.First(); !cte.Eof(); cte.Next()) {
        if (!documento.SelectSingleNode(QString("//*[ local-name()=\"%1\"][%2]//*[local-name()=\"infModal\"]/*[%3]")
                                            .arg(NomeCTe())
                                            .arg(cte.RecNo())
                                            .arg(termos.join(" or "))))
            continue;
        const QString nome = documento.SelectedNode.LocalName();
        bool suportado = false;
        for (const Modal& modal : Modais())
            suportado = suportado || SameText(nome, modal.nome);
        if (!suportado)
            throw Exception(cteSimplificado ? QString("Modal não suportado (%1) na versão simplificada").arg(nome)
                                            : QString("Modal não suportado (%1)").arg(nome));
        TKitXSDDatasetCTe& xsd = XsdDataSetPorNome(nome);
        TKitXSDClientDataSetCTe& principal = *xsd.DsPrincipal();
        // The CT-e's insertion may have left blank records in this modal. The filter set as the
        // cursor moved shows this CT-e's alone, so the loop deletes those and not the ones of
        // other CT-es.
        if (principal.Editing())
            principal.Cancel();
        for (principal.First(); !principal.IsEmpty();)
            principal.Delete();
        // The record about to be loaded has no link yet and would be hidden by the filter, so the
        // filter stays off until the HANDLE is written.
        principal.SetFiltered(false);
        xsd.LoadFromXMLContent(documento.SelectedNode.Xml());
        // The record just loaded is taken to be the last one, and gets the link that ties it to
        // this CT-e.
        principal.Last();
        principal.Edit();
        principal[NomeHandleCTe()] = cte["HANDLE"].AsInteger();
        principal.Post();
        principal.SetFiltered(true);
    }
    // Loading leaves the cursors wherever it ended; each data set of the document goes back to its
    // first record, and the modals follow the CT-e through its scroll handler.
    for (const auto& dataSet : xsdDataSet->DataSetList())
        dataSet->First();
}

} // namespace cte
