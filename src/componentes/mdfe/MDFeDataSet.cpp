/*
 * Keeps one MDF-e, or one event, in schema data sets that callers fill by field, by part or from a
 * TX2 text, and turns the result into XML. CreateDatasets has to run first: it builds the
 * document, a separate document for each modal in the mapping, and the table of TX2 commands.
 * Fields and parts are then sought by name in the document and after it in the modals. emEdicao
 * records whether the manifest is open, which Include and Edit refuse to do twice. LoteMdfe ends
 * the work: it posts what is open, completes the batch number and key, and places the single
 * filled modal inside the manifest.
 */
#include "componentes/mdfe/MDFeDataSet.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"

#include <QMutex>
#include <QRegularExpression>

namespace mdfe {

namespace {

/// Serialises the creation and destruction of the adapters, which the consoles may make from more than one thread.
QMutex TravaDoControle;

constexpr const char* Modais[] = {"MODAL_RODO", "MODAL_AEREO", "MODAL_AQUAV", "MODAL_FERROV"};

} // namespace

// Chooses the exception type from phrases in the message and throws in every case. The first match
// wins, so the order matters: a message such as "Erro na inicialização dos datasets. Campo x não
// encontrado" is a creation failure and not a missing field. A change to the wording of a message
// thrown elsewhere must be carried over to these phrases.
void LancarFalhaDoDataSet(const QString& mensagem)
{
    const auto tem = [&](const char* trecho) { return mensagem.contains(trecho, Qt::CaseInsensitive); };
    if (tem("Erro na inicialização dos datasets."))
        throw EKitMDFeDataSetCreateException(mensagem);
    if (tem("O conteúdo informado não é um caminho nem um tx2 válido.") ||
        tem("Erro na carga do arquivo TX2: operação desconhecida") || tem("Comando inválido: "))
        throw EKitMDFeDataSetTX2ConteudoInvalidoException(mensagem);
    if (tem("Favor preencher um dos modais com dados"))
        throw EKitMDFeDataSetModalNaoEncontradoException(mensagem);
    if (tem("Favor preencher com dados somente um modal"))
        throw EKitMDFeDataSetMultiplosModaisException(mensagem);
    // Two fragments, as the field's name stands between them in the message.
    if (tem("Campo ") && tem("não encontrado"))
        throw EKitMDFeDataSetCampoNaoEncontradoException(mensagem);
    if (tem("Inclusão não permitida. O Dataset está aberto, salve-o antes de continuar.") ||
        tem("Não é permitido incluir mais de uma MDFe"))
        throw EKitMDFeDataSetIncluirException(mensagem);
    if (tem("Edição não permitida. O Dataset está aberto, salve-o antes de continuar.") ||
        tem("Edição não permitida. Abra o dataset principal para edição antes de continuar."))
        throw EKitMDFeDataSetEditarException(mensagem);
    if (tem("Lista de datasets não criada. Utilize o método CreateDataSets.") ||
        tem("Não foi possível encontrar o dataset enviMDFe") || tem("Erro na carga do arquivo TX2: dataset ") ||
        (tem("Parte ") && tem(" não foi encontrada")) ||
        (tem("Erro na carga do arquivo TX2: ") && tem(" não é um conjunto de datasets válido.")))
        throw EKitMDFeDataSetNaoEncontradoException(mensagem);
    throw EKitMDFeDataSetException(mensagem);
}

TKitMDFeDatasetX::TKitMDFeDatasetX(TComponent* owner) : TComponent(owner)
{
    const QMutexLocker trava(&TravaDoControle);
}

TKitMDFeDatasetX::~TKitMDFeDatasetX()
{
    const QMutexLocker trava(&TravaDoControle);
    // Released here by hand so that it happens while the lock is held; the members' own
    // destruction comes after this body, when the lock is already free.
    modais.clear();
    documento.reset();
}

// An empty section becomes "XMLENVIO", the one of the manifest, and is stored as such. Comparisons
// go through this method so that they see the default too.
QString TKitMDFeDatasetX::ConfigSection()
{
    if (configSection.isEmpty())
        configSection = "XMLENVIO";
    return configSection;
}

QString TKitMDFeDatasetX::Versao()
{
    if (versao.isEmpty())
        versao = "1.00";
    return versao;
}

// Calling it again starts afresh: records, modals and commands of the earlier call are replaced
// and the manifest counts as closed.
void TKitMDFeDatasetX::CreateDatasets()
{
    try {
        if (!DiretorioLogErro.isEmpty())
            DefinirPastaLogExcecoes(DiretorioLogErro);
        modais.clear();
        documento = std::make_unique<TKitXSDMDFeDataset>(this, MappingFileName, ConfigSection(), true);
        // Only the manifest has modals; an event's detail stands alone.
        const TIniFile mapeamento(MappingFileName);
        if (ConfigSection() == "XMLENVIO")
            for (const char* secao : Modais)
                if (mapeamento.SectionExists(secao))
                    modais.push_back(std::make_unique<TKitXSDMDFeDataset>(this, MappingFileName, secao, true));
        // Names of TX2 lines that are to be skipped rather than reported as unknown fields. They
        // are kept in lower case because LoadFromTx2 looks them up that way.
        foraDoLeiaute.clear();
        for (const QString& nome : mapeamento.SectionValues("ForaDoLeiaute"))
            foraDoLeiaute << nome.section('=', 0, 0).trimmed().toLower();
        // Follows the creation of document and modals, since each command keeps a pointer to one
        // of them.
        LerComandos();
        emEdicao = false;
    } catch (const EKitMDFeDataSetException&) {
        // These already have a type of their own, so they pass unchanged.
        throw;
    } catch (const Exception& erro) {
        // The prefix is the phrase by which LancarFalhaDoDataSet recognises a failed creation.
        throw EKitMDFeDataSetCreateException("Erro na inicialização dos datasets. " + erro.Message());
    }
}

// Each line maps a target and an action to the word that a TX2 uses for it. From
// "rodo.veic.insert=INCLUIRVEIC", the word is "incluirveic", the action "insert", and the target
// the data set "veic" of the modal whose main data set is "rodo". With a single name, as in
// "veic.insert", the target lies in the main document.
void TKitMDFeDatasetX::LerComandos()
{
    comandos.clear();
    for (const QString& linha : TIniFile(MappingFileName).SectionValues("comandos")) {
        const QString chave = linha.section('=', 0, 0).trimmed();
        const QString palavra = linha.section('=', 1).trimmed().toLower();
        QStringList partes = chave.split('.');
        const QString acao = partes.takeLast().toLower();
        // Once the action is taken off, one or two names must be left; a bare "insert" or a key
        // with three names is refused.
        if ((acao != "insert" && acao != "post") || partes.isEmpty() || partes.size() > 2)
            throw EKitMDFeDataSetCreateException(
                QString("Erro na inicialização dos datasets. Configuração inválida de comando no mapeamento: \"%1\"")
                    .arg(linha));
        TKitXSDMDFeDataset* alvo = documento.get();
        if (partes.size() == 2) {
            alvo = nullptr;
            for (const auto& modal : modais)
                if (modal->DsPrincipal() && SameText(modal->DsPrincipal()->Name, partes[0]))
                    alvo = modal.get();
            // A command of a modal that the mapping does not include is left out of the table, and
            // its word is then no command in a TX2.
            if (!alvo)
                continue;
        }
        comandos.insert(palavra, {alvo, partes.back(), acao == "insert"});
    }
}

// Throws instead of returning null, so whoever calls it can use the result at once. It is also how
// most methods enforce that CreateDatasets has run.
TKitXSDMDFeDataset& TKitMDFeDatasetX::Documento() const
{
    if (!documento)
        throw EKitMDFeDataSetNaoEncontradoException("Lista de datasets não criada. Utilize o método CreateDataSets.");
    return *documento;
}

TKitXSDMDFeClientDataSet& TKitMDFeDatasetX::Principal() const
{
    TKitXSDMDFeClientDataSet* principal = Documento().DsPrincipal();
    if (!principal)
        throw EKitMDFeDataSetNaoEncontradoException("Não foi possível encontrar o dataset enviMDFe");
    return *principal;
}

// A plain name is sought in the document first and then in the modals, and the first data set
// found wins. In "rodo.veic" the first name selects the modal, and the document is taken out of
// the search, so a data set of the same name there cannot be returned.
TKitXSDMDFeClientDataSet& TKitMDFeDatasetX::Parte(const QString& nome) const
{
    const QStringList partes = nome.split('.');
    std::vector<TKitXSDMDFeDataset*> onde{&Documento()};
    for (const auto& modal : modais)
        if (partes.size() == 1 || (modal->DsPrincipal() && SameText(modal->DsPrincipal()->Name, partes[0])))
            onde.push_back(modal.get());
    if (partes.size() == 2)
        onde.erase(onde.begin());
    for (TKitXSDMDFeDataset* xsd : onde)
        if (TKitXSDMDFeClientDataSet* dataSet = xsd->GetDataSetByName(partes.back()))
            return *dataSet;
    throw EKitMDFeDataSetNaoEncontradoException(QString("Parte \"%1\" não foi encontrada").arg(nome));
}

void TKitMDFeDatasetX::Include()
{
    if (emEdicao)
        throw EKitMDFeDataSetIncluirException(
            "Inclusão não permitida. O Dataset está aberto, salve-o antes de continuar.");
    // One batch carries one manifest.
    if (!Principal().IsEmpty())
        throw EKitMDFeDataSetIncluirException("Não é permitido incluir mais de uma MDFe");
    // The flag is set only after the append has worked, so a failure leaves the manifest closed.
    Principal().Append();
    emEdicao = true;
}

void TKitMDFeDatasetX::Edit()
{
    if (emEdicao)
        throw EKitMDFeDataSetEditarException(
            "Edição não permitida. O Dataset está aberto, salve-o antes de continuar.");
    Principal().Edit();
    emEdicao = true;
}

void TKitMDFeDatasetX::Save()
{
    // Saving with nothing open is no error: there is no post and the flag is simply cleared.
    if (Principal().Editing())
        Principal().Post();
    emEdicao = false;
}

// Drops the open records of the document and of the modals alike, not just those of the main data
// set.
void TKitMDFeDatasetX::Cancel()
{
    Documento().DataSetList().CancelDataSetsInList();
    for (const auto& modal : modais)
        modal->DataSetList().CancelDataSetsInList();
    emEdicao = false;
}

void TKitMDFeDatasetX::IncludePart(const QString& aNomeParte)
{
    TKitXSDMDFeClientDataSet& parte = Parte(aNomeParte);
    // The manifest itself goes through Include, which keeps the rule of one manifest per batch.
    if (&parte == &Principal()) {
        Include();
        return;
    }
    // An open record of the part is posted first, so that consecutive inclusions each keep their
    // values.
    if (parte.Editing())
        parte.Post();
    parte.Append();
}

// A part can be edited only while the manifest is open through Include or Edit.
void TKitMDFeDatasetX::EditPart(const QString& aNomeParte)
{
    if (!emEdicao)
        throw EKitMDFeDataSetEditarException(
            "Edição não permitida. Abra o dataset principal para edição antes de continuar.");
    Parte(aNomeParte).Edit();
}

void TKitMDFeDatasetX::SavePart(const QString& aNomeParte)
{
    TKitXSDMDFeClientDataSet& parte = Parte(aNomeParte);
    if (&parte == &Principal()) {
        Save();
        return;
    }
    if (parte.Editing())
        parte.Post();
}

// Does for a TX2 command what IncludePart and SavePart do for a caller, but in the data set that
// LerComandos resolved.
void TKitMDFeDatasetX::Executar(const Comando& comando)
{
    TKitXSDMDFeClientDataSet* dataSet = comando.documento->GetDataSetByName(comando.dataSet);
    // A group that the layout no longer has: its lines are passed over with it.
    if (!dataSet)
        return;
    // Commands on the manifest go through Include and Save, so the same rules hold for a TX2: a
    // second inclusion of the manifest in one text throws.
    const bool principal = dataSet == &Principal();
    if (comando.incluir && principal)
        Include();
    else if (comando.incluir) {
        if (dataSet->Editing())
            dataSet->Post();
        dataSet->Append();
    } else if (principal)
        Save();
    else if (dataSet->Editing())
        dataSet->Post();
}

// Returns the first field of that name, leaving out handle and link fields, with its record ready
// to be written: an empty data set gets a new record, and a closed one is put into edit. The
// reading methods use it as well, so even a read may open or add a record.
TField& TKitMDFeDatasetX::Campo(const QString& nome)
{
    std::vector<TKitXSDMDFeDataset*> todos{&Documento()};
    for (const auto& modal : modais)
        todos.push_back(modal.get());
    for (TKitXSDMDFeDataset* xsd : todos)
        for (const auto& dataSet : xsd->DataSetList())
            if (TField* field = dataSet->FindField(nome); field && !IsHandleField(*field) && !IsLinkField(*field)) {
                if (dataSet->IsEmpty())
                    dataSet->Append();
                else if (!dataSet->Editing())
                    dataSet->Edit();
                return *field;
            }
    throw EKitMDFeDataSetCampoNaoEncontradoException(
        QString("Erro: Campo \"%1\" não encontrado no Dataset. Verifique se a versão do manual configurada está "
                "correta. (Versão configurada: %2)")
            .arg(nome, Versao()));
}

QString TKitMDFeDatasetX::GetFieldAsString(const QString& aNomeCampo)
{
    return Campo(aNomeCampo).AsString();
}

// Changes no record, in contrast to Campo, and answers false before CreateDatasets instead of
// throwing. Handle and link fields count here.
bool TKitMDFeDatasetX::FieldExists(const QString& aNomeCampo) const
{
    if (!documento)
        return false;
    std::vector<TKitXSDMDFeDataset*> todos{documento.get()};
    for (const auto& modal : modais)
        todos.push_back(modal.get());
    for (TKitXSDMDFeDataset* xsd : todos)
        for (const auto& dataSet : xsd->DataSetList())
            if (dataSet->FindField(aNomeCampo))
                return true;
    return false;
}

QString TKitMDFeDatasetX::LoadFromTx2(const QString& aTx2)
{
    // Called for its check alone: it throws when CreateDatasets has not run.
    Documento();
    const auto ehComando = [&](const QString& linha) { return comandos.contains(linha.trimmed().toLower()); };
    QString texto = aTx2;
    // A text on a single line that names an existing file is read as a path; otherwise it is the
    // content.
    if (!aTx2.contains('\n') && FileExists(aTx2))
        texto = TKitGovUtils::LoadFromFile(aTx2);
    const QStringList linhas = LinhasTx2(texto);
    // At least one line must be a known command. A path to a file that does not exist ends up
    // here, as a single line that is no command.
    if (std::ranges::none_of(linhas, ehComando))
        throw EKitMDFeDataSetTX2ConteudoInvalidoException("O conteúdo informado não é um caminho nem um tx2 válido.");

    // What comes before the first blank line or command is a header, whatever it holds.
    qsizetype numero = 0;
    while (numero < linhas.size() && !linhas[numero].trimmed().isEmpty() && !ehComando(linhas[numero]))
        ++numero;
    for (; numero < linhas.size(); ++numero) {
        const QString linha = linhas[numero].trimmed();
        if (linha.isEmpty())
            continue;
        if (ehComando(linha)) {
            Executar(comandos[linha.toLower()]);
            continue;
        }
        const qsizetype igual = linha.indexOf('=');
        // The message counts lines from 1, hence the added one.
        if (igual < 0)
            throw EKitMDFeDataSetTX2ConteudoInvalidoException(
                QString("Comando inválido: \"%1\"\rLinha %2").arg(linha).arg(numero + 1));
        // Only the first equals sign divides the line: "obs=a=b" sets obs to "a=b".
        const QString nome = linha.left(igual).trimmed();
        if (foraDoLeiaute.contains(nome.toLower()))
            continue;
        const QString valor = linha.mid(igual + 1).trimmed();
        // An empty answer means that the value is accepted; otherwise it is the message to throw.
        if (const QString recusa = CaractereInvalidoTx2(nome, valor, numero + 1); !recusa.isEmpty())
            throw EKitMDFeDataSetException(recusa);
        Campo(nome) = valor;
    }
    // Posts whatever is still open, so the text need not end with a command that saves.
    return LoteMdfe();
}

void TKitMDFeDatasetX::CalcularChave()
{
    TKitXSDMDFeClientDataSet& lote = Principal();
    const auto valor = [&](const char* campo) {
        const TField* field = lote.FindField(campo);
        return field ? field->AsString().trimmed() : QString();
    };
    // A complete Id has 4 letters and 44 digits, 48 characters. One that long is kept as given,
    // while an empty or shorter one is replaced by a key built from the manifest's own fields.
    if (lote.IsEmpty() || !lote.FindField("id_3") || valor("id_3").size() >= 48)
        return;
    const QString chave = MontarChaveMDFe(valor("cUF_5"), valor("dhEmi_14"), valor("CNPJ_26"), valor("mod_8"),
                                          valor("serie_9"), valor("nMDF_10"), valor("tpEmis_15"), valor("cMDF_11"));
    lote.Edit();
    lote["id_3"] = "MDFe" + chave;
    // The check digit is the last character of the key, so both are written together and cannot
    // differ.
    lote["cDV_12"] = chave.right(1);
    lote.Post();
}

// Gives out the XML of what has been filled in. A manifest must have exactly one modal with data;
// an event is returned as soon as its records are posted, without batch number, key or modal.
QString TKitMDFeDatasetX::LoteMdfe()
{
    Documento().DataSetList().PostDataSetsInList();
    for (const auto& modal : modais)
        modal->DataSetList().PostDataSetsInList();
    emEdicao = false;
    if (ConfigSection() != "XMLENVIO")
        return TKitGovUtils::CompressXml(RemoveHeaderXml(Documento().AsXML()));

    TKitXSDMDFeClientDataSet& lote = Principal();
    // A batch number already filled in is kept; an empty one takes IdLote, or "0" when that is
    // empty too.
    if (TField* idLote = lote.FindField("idLote"); idLote && !lote.IsEmpty() && idLote->AsString().isEmpty()) {
        lote.Edit();
        *idLote = IdLote.isEmpty() ? "0" : IdLote;
        lote.Post();
    }
    // Has to precede the reading of the document's XML below, which must already contain the key.
    CalcularChave();
    // Each filled modal loses its own namespace declaration, since it ends up inside the MDFe
    // element, where the same namespace is declared.
    QStringList preenchidos;
    for (const auto& modal : modais)
        if (modal->DsPrincipal() && !modal->DsPrincipal()->IsEmpty())
            preenchidos << TKitGovUtils::CompressXml(RemoveHeaderXml(modal->AsXML()))
                               .replace(QString(" xmlns=\"%1\"").arg(NamespaceMDFe), QString());
    if (preenchidos.size() > 1)
        throw EKitMDFeDataSetMultiplosModaisException("Favor preencher com dados somente um modal");
    if (preenchidos.isEmpty())
        throw EKitMDFeDataSetModalNaoEncontradoException("Favor preencher um dos modais com dados");

    QString xml = TKitGovUtils::CompressXml(RemoveHeaderXml(Documento().AsXML()));
    // The modal goes into the infModal that the batch left open.
    static const QRegularExpression InfModal("<infModal(\\s[^>]*?)?(/>|>.*?</infModal>)",
                                             QRegularExpression::DotMatchesEverythingOption);
    // Matches infModal whether it is closed in itself or has content. The captured attributes,
    // with the modal's version, are written back, and what stood inside gives way to the modal's
    // XML.
    const auto achado = InfModal.match(xml);
    if (!achado.hasMatch())
        throw EKitMDFeDataSetException("Favor preencher a versão do modal (versaoModal_42)");
    xml.replace(achado.capturedStart(), achado.capturedLength(),
                "<infModal" + achado.captured(1) + '>' + preenchidos.front() + "</infModal>");
    // The MDF-e goes to the authority alone, with its namespace.
    return xml.replace("<MDFe>", QString("<MDFe xmlns=\"%1\">").arg(NamespaceMDFe));
}

// Moves within the main data set only, like the navigation methods after it; they all throw when
// CreateDatasets has not run.
void TKitMDFeDatasetX::First()
{
    Principal().First();
}

void TKitMDFeDatasetX::Last()
{
    Principal().Last();
}

void TKitMDFeDatasetX::Next()
{
    Principal().Next();
}

void TKitMDFeDatasetX::Prior()
{
    Principal().Prior();
}

bool TKitMDFeDatasetX::Eof()
{
    return Principal().Eof();
}

int TKitMDFeDatasetX::Count()
{
    return Principal().RecordCount();
}

// Removes the records but keeps data sets, mapping and commands, so another manifest can be
// included without calling CreateDatasets again.
void TKitMDFeDatasetX::EmptyDatasets()
{
    Documento().DataSetList().CleanDataSetsInList();
    for (const auto& modal : modais)
        modal->DataSetList().CleanDataSetsInList();
    emEdicao = false;
}

// Like the other typed readers, it goes through Campo, so an unknown name throws instead of giving
// a default.
qint64 TKitMDFeDatasetX::GetFieldAsInteger(const QString& aNomeCampo)
{
    return Campo(aNomeCampo).AsInteger();
}

double TKitMDFeDatasetX::GetFieldAsFloat(const QString& aNomeCampo)
{
    return Campo(aNomeCampo).AsFloat();
}

bool TKitMDFeDatasetX::GetFieldAsBoolean(const QString& aNomeCampo)
{
    return Campo(aNomeCampo).AsBoolean();
}

TDateTime TKitMDFeDatasetX::GetFieldAsDatetime(const QString& aNomeCampo)
{
    return Campo(aNomeCampo).AsDateTime();
}

// The setters write into the record that Campo has opened. The value stays pending there until a
// save, or until LoteMdfe posts everything.
void TKitMDFeDatasetX::SetFieldAsString(const QString& aNomeCampo, const QString& aValor)
{
    Campo(aNomeCampo) = aValor;
}

void TKitMDFeDatasetX::SetFieldAsInteger(const QString& aNomeCampo, qint64 aValor)
{
    Campo(aNomeCampo) = aValor;
}

void TKitMDFeDatasetX::SetFieldAsFloat(const QString& aNomeCampo, double aValor)
{
    Campo(aNomeCampo) = aValor;
}

void TKitMDFeDatasetX::SetFieldAsBoolean(const QString& aNomeCampo, bool aValor)
{
    Campo(aNomeCampo) = aValor;
}

void TKitMDFeDatasetX::SetFieldAsDatetime(const QString& aNomeCampo, TDateTime aValor)
{
    Campo(aNomeCampo) = aValor;
}

} // namespace mdfe
