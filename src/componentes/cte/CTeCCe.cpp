/*
 * Turns TX2 lines, or direct field calls, into records of an event set and a detail set, and
 * renders the two as one `infEvento` string. Insert commands move a shared pointer to the current
 * data set and the field lines that follow write through it, so the order of the lines decides
 * where a value lands. At the end of a text the open records are posted and the last event gets
 * its missing values before its XML is cut out. CreateDatasets has to run first, since the shared
 * check throws until both sets exist. The adapter owns one control and refreshes its settings on
 * each call.
 */
#include "componentes/cte/CTeCCe.h"

#include "componentes/cte/CTeUtils.h"
#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"

#include <mutex>

namespace cte {

namespace {

const QString DescricaoCCe = "Carta de Correcao";
const QString CondicoesDeUso =
    "A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de "
    "carta de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais relativos a prestacao de "
    "servico de transporte, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do "
    "imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da prestacao;II - a correcao "
    "de dados cadastrais que implique mudanca do emitente, tomador, remetente ou do destinatario;III - a data de "
    "emissao ou de saida.";

/// Serialises the making and the freeing of the controls of every adapter.
std::mutex& TravaDosControles()
{
    // A function-local static is built on the first call, and by one thread only, so the mutex
    // exists however early an adapter needs it.
    static std::mutex trava;
    return trava;
}

/// The field of that document path, or null.
TField* PorCaminho(const TKitXsdClientDataSet& dataSet, const QString& caminho)
{
    return dataSet.FindFieldByXPath(caminho);
}

/// A field left empty takes the value.
void Padrao(TKitXsdClientDataSet& dataSet, const QString& caminho, const QString& valor)
{
    // A path that the schema lacks is skipped without an error, and a value of spaces alone counts
    // as empty. A value already given is never overwritten.
    if (TField* campo = PorCaminho(dataSet, caminho); campo && campo->AsString().trimmed().isEmpty())
        *campo = valor;
}

// A missing field reads as an empty string, so the callers can join the result into an Id without
// testing for null.
QString Valor(const TKitXsdClientDataSet& dataSet, const QString& caminho)
{
    const TField* campo = PorCaminho(dataSet, caminho);
    return campo ? campo->AsString().trimmed() : QString();
}

} // namespace

// The control

TKitXSDDatasetCTe& TKitCCeCTeDatasetControle::Evento() const
{
    // Both sets are tested although only the event is returned, because callers such as LoteCCe
    // and EmptyDatasets go on to use `detalhe` on the strength of this check.
    if (!evento || !detalhe)
        throw EKitXSDException("Datasets da carta de correção não criados: chame CreateDatasets.");
    return *evento;
}

void TKitCCeCTeDatasetControle::CreateDatasets()
{
    // Tested before anything is replaced, so a wrong path leaves the sets of an earlier call in
    // place.
    if (!FileExists(MappingFileName))
        throw EKitXSDFileNotFound(QString("Arquivo de mapeamento não encontrado: \"%1\"").arg(MappingFileName));
    const auto criar = [&](const QString& secao) {
        auto xsd = std::make_unique<TKitXSDDatasetCTe>();
        xsd->SetConfigSection(secao);
        xsd->SetMappingFileName(MappingFileName);
        xsd->CreateXSDDataset();
        return xsd;
    };
    // Both sets come from the same mapping file. The event's section is the caller's choice, while
    // the detail's is fixed.
    evento = criar(ConfigSection);
    detalhe = criar("CCe");
    // A pointer into the event just made, which owns the data set. It has to be renewed whenever
    // the sets are rebuilt, or it would point into the destroyed ones.
    atual = evento->DsPrincipal();
}

TKitXsdClientDataSet& TKitCCeCTeDatasetControle::Atual() const
{
    // Called only for its check: once it passes, CreateDatasets has given `atual` a data set.
    Evento();
    return *atual;
}

TKitXsdClientDataSet& TKitCCeCTeDatasetControle::Parte(const QString& nome) const
{
    Evento();
    // The event is searched before the detail, so a name found in both gives the event's data set.
    for (const TKitXSDDatasetCTe* xsd : {evento.get(), detalhe.get()})
        if (TKitXsdClientDataSet* dataSet = xsd->GetDataSetByName(nome))
            return *dataSet;
    throw EKitXSDException(QString("Não foi possível encontrar o dataset %1").arg(nome));
}

void TKitCCeCTeDatasetControle::Incluir()
{
    // Going back to the event's main set matters after work on a part, because the field calls
    // that follow write to whatever `atual` points at.
    atual = Evento().DsPrincipal();
    atual->Append();
}

void TKitCCeCTeDatasetControle::Editar()
{
    atual = Evento().DsPrincipal();
    atual->Edit();
}

// Posts the event's main set whichever set is current, and leaves `atual` where it was.
void TKitCCeCTeDatasetControle::Salvar()
{
    Evento().DsPrincipal()->Post();
}

void TKitCCeCTeDatasetControle::Cancelar()
{
    Evento().DsPrincipal()->Cancel();
}

void TKitCCeCTeDatasetControle::IncluirParte(const QString& aPartName)
{
    // An unknown name throws inside Parte before the assignment, so the current data set then
    // stays the same.
    atual = &Parte(aPartName);
    atual->Append();
}

void TKitCCeCTeDatasetControle::EditarParte(const QString& aPartName)
{
    atual = &Parte(aPartName);
    atual->Edit();
}

void TKitCCeCTeDatasetControle::SalvarParte(const QString& aPartName)
{
    Parte(aPartName).Post();
}

TField& TKitCCeCTeDatasetControle::Campo(const QString& nome) const
{
    TField* campo = Atual().FindField(nome);
    // Handle fields are the data sets' internal links and are reported as not found. FieldExists
    // applies the same rule, so a name it accepts can be read or written here.
    if (!campo || IsHandleField(*campo))
        throw EKitXSDException(QString("Campo \"%1\" não encontrado no DataSet \"%2\".").arg(nome, Atual().Name));
    return *campo;
}

bool TKitCCeCTeDatasetControle::FieldExists(const QString& aName) const
{
    const TField* campo = Atual().FindField(aName);
    return campo && !IsHandleField(*campo);
}

QString TKitCCeCTeDatasetControle::GetFieldAsString(const QString& aName) const
{
    return Campo(aName).AsString();
}

qint64 TKitCCeCTeDatasetControle::GetFieldAsInteger(const QString& aName) const
{
    return Campo(aName).AsInteger();
}

float TKitCCeCTeDatasetControle::GetFieldAsFloat(const QString& aName) const
{
    // Narrowing to float keeps about seven significant digits. GetFieldAsString does not go
    // through that narrowing.
    return static_cast<float>(Campo(aName).AsFloat());
}

bool TKitCCeCTeDatasetControle::GetFieldAsBoolean(const QString& aName) const
{
    return Campo(aName).AsBoolean();
}

TDateTime TKitCCeCTeDatasetControle::GetFieldAsDatetime(const QString& aName) const
{
    return Campo(aName).AsDateTime();
}

void TKitCCeCTeDatasetControle::SetFieldAsString(const QString& aName, const QString& aValue)
{
    Campo(aName) = aValue;
}

void TKitCCeCTeDatasetControle::SetFieldAsInteger(const QString& aName, qint64 aValue)
{
    Campo(aName) = aValue;
}

void TKitCCeCTeDatasetControle::SetFieldAsFloat(const QString& aName, float aValue)
{
    Campo(aName) = static_cast<double>(aValue);
}

void TKitCCeCTeDatasetControle::SetFieldAsBoolean(const QString& aName, bool aValue)
{
    Campo(aName) = aValue;
}

void TKitCCeCTeDatasetControle::SetFieldAsDatetime(const QString& aName, TDateTime aValue)
{
    Campo(aName) = aValue;
}

void TKitCCeCTeDatasetControle::Campo(const QString& aName, const QString& aValue)
{
    TKitXsdClientDataSet& dataSet = Atual();
    // A field line may come after its record was posted, so the record is reopened when needed.
    // The typed setters above do not do this.
    if (!dataSet.Editing())
        dataSet.Edit();
    Campo(aName) = aValue;
}

QString TKitCCeCTeDatasetControle::LoadFromTx2(const QString& aTx2)
{
    // An argument that names an existing file is read from disk; otherwise it is taken as the TX2
    // text itself.
    const QString texto = FileExists(aTx2) ? TKitGovUtils::LoadFromFile(aTx2) : aTx2;
    // The words of the commands: "incluirCCe" is "eventoCTe.insert".
    QHash<QString, std::pair<QString, bool>> comandos;
    for (const QString& linha : TIniFile(MappingFileName).SectionValues("comandos")) {
        // A mapping line "eventoCTe.insert=incluirCCe" becomes the key "incluircce" with the pair
        // "eventoCTe" and true. Words are lower-cased here and at the lookup, so commands ignore
        // case, and a word mapped twice keeps its last meaning.
        const QString chave = linha.section('=', 0, 0).trimmed();
        const QString palavra = linha.section('=', 1).trimmed().toLower();
        if (chave.endsWith(".insert"))
            comandos.insert(palavra, {chave.chopped(7), true});
        else if (chave.endsWith(".post"))
            comandos.insert(palavra, {chave.chopped(5), false});
    }
    const QString principal = Evento().DsPrincipal()->Name;
    int numero = 0;
    for (const QString& bruta : texto.split('\n')) {
        // Blank lines are counted too, so the number in the error message is the line's place in
        // the text.
        ++numero;
        const QString linha = QString(bruta).remove('\r').trimmed();
        // The "Formato=" header is skipped on the first line alone; further down it would be
        // treated as a field.
        if (linha.isEmpty() || (numero == 1 && linha.startsWith("Formato=", Qt::CaseInsensitive)))
            continue;
        const qsizetype igual = linha.indexOf('=');
        // A line without an equals sign is a command, and one with it is a field.
        if (igual < 0) {
            const auto comando = comandos.constFind(linha.toLower());
            if (comando == comandos.constEnd())
                throw EKitXSDException(QString("Comando inválido: %1\rLinha %2").arg(linha).arg(numero));
            const auto& [nome, inclui] = *comando;
            if (nome == principal)
                inclui ? Incluir() : Salvar();
            else
                inclui ? IncluirParte(nome) : SalvarParte(nome);
            continue;
        }
        // Only the first equals sign separates, so "campo=a=b" gives the name "campo" and the
        // value "a=b".
        Campo(linha.left(igual).trimmed(), linha.mid(igual + 1));
    }
    // A text may end without its save commands. Records still being edited are posted here, before
    // LoteCCe reads the sets.
    for (TKitXSDDatasetCTe* xsd : {evento.get(), detalhe.get()})
        for (const auto& dataSet : xsd->DataSetList())
            if (dataSet->Editing())
                dataSet->Post();
    return LoteCCe();
}

QString TKitCCeCTeDatasetControle::LoteCCe()
{
    TKitXsdClientDataSet& carta = *Evento().DsPrincipal();
    if (carta.IsEmpty())
        throw EKitXSDException("Nenhuma carta de correção informada.");
    // Variants such as "3.00a" are written as "3.00"; other versions pass unchanged.
    const QString versao = Versao.startsWith("3.00") ? QString("3.00") : Versao;
    // Only the last event record is completed.
    carta.Last();
    carta.Edit();
    Padrao(carta, "eventoCTe/@versao", versao);
    Padrao(carta, "eventoCTe/infEvento/tpEvento", "110110");
    Padrao(carta, "eventoCTe/infEvento/detEvento/@versaoEvento", versao);
    const QString chave = Valor(carta, "eventoCTe/infEvento/chCTe");
    Padrao(carta, "eventoCTe/infEvento/cOrgao", chave.left(2));
    const int digitos = versao == "4.00" ? 3 : 2;
    // Built after `tpEvento` got its default, which it reads back. With event 110110, sequence 1
    // and version 4.00 the Id is "ID110110", the key and "001"; in 3.00 it ends in "01".
    Padrao(carta, "eventoCTe/infEvento/@Id",
           "ID" + Valor(carta, "eventoCTe/infEvento/tpEvento") + chave +
               Valor(carta, "eventoCTe/infEvento/nSeqEvento").rightJustified(digitos, '0'));
    carta.Post();

    TKitXsdClientDataSet& correcao = *detalhe->DsPrincipal();
    // The detail's fixed texts need a record even when the caller gave no detail at all.
    if (correcao.IsEmpty())
        correcao.Append();
    else {
        correcao.Last();
        correcao.Edit();
    }
    Padrao(correcao, "evCCeCTe/descEvento", DescricaoCCe);
    Padrao(correcao, "evCCeCTe/xCondUso", CondicoesDeUso);
    correcao.Post();

    // The event's detail is open in its schema: the letter's detail goes into it as the modal goes into a CT-e.
    QString xml = evento->AsXML();
    const QString conteudo = detalhe->AsXML();
    const qsizetype inicio = xml.indexOf("<detEvento");
    const qsizetype fimAbertura = xml.indexOf('>', inicio);
    if (inicio < 0 || fimAbertura < 0)
        throw EKitXSDException("Elemento detEvento não gerado para a carta de correção.");
    // An empty element may be written self-closed, as `<detEvento/>`. Its last two characters are
    // then replaced by an opening end, the detail and a closing tag.
    if (xml[fimAbertura - 1] == '/')
        xml.replace(fimAbertura - 1, 2, ">" + conteudo + "</detEvento>");
    else
        xml.insert(fimAbertura + 1, conteudo);
    // Cut only after the detail was spliced in, so it is included. The 12 is the length of
    // `</infEvento>`.
    const qsizetype infEvento = xml.indexOf("<infEvento");
    const qsizetype fim = xml.indexOf("</infEvento>", infEvento);
    return xml.mid(infEvento, fim + 12 - infEvento);
}

// The navigation methods move over the event's main set, not over the current part.
void TKitCCeCTeDatasetControle::First()
{
    Evento().DsPrincipal()->First();
}

void TKitCCeCTeDatasetControle::Last()
{
    Evento().DsPrincipal()->Last();
}

void TKitCCeCTeDatasetControle::Next()
{
    Evento().DsPrincipal()->Next();
}

void TKitCCeCTeDatasetControle::Prior()
{
    Evento().DsPrincipal()->Prior();
}

bool TKitCCeCTeDatasetControle::Eof() const
{
    return Evento().DsPrincipal()->Eof();
}

int TKitCCeCTeDatasetControle::Count() const
{
    return Evento().DsPrincipal()->RecordCount();
}

void TKitCCeCTeDatasetControle::EmptyDatasets()
{
    Evento();
    for (TKitXSDDatasetCTe* xsd : {evento.get(), detalhe.get()})
        for (const auto& dataSet : xsd->DataSetList()) {
            // A pending edit is dropped first, so the loop below deletes stored records only. The
            // data sets themselves remain for the next letter.
            dataSet->Cancel();
            while (!dataSet->IsEmpty()) {
                dataSet->First();
                dataSet->Delete();
            }
        }
}

// The adapter

TKitCCeCTeDatasetX::TKitCCeCTeDatasetX() = default;

TKitCCeCTeDatasetX::~TKitCCeCTeDatasetX()
{
    // The explicit reset frees the control while the lock is held; left to the member's own
    // destruction, it would be freed after the lock was released.
    const std::lock_guard trava(TravaDosControles());
    controle.reset();
}

TKitCCeCTeDatasetControle& TKitCCeCTeDatasetX::Controle()
{
    if (!controle) {
        const std::lock_guard trava(TravaDosControles());
        controle = std::make_unique<TKitCCeCTeDatasetControle>();
    }
    // Copied on each call, so a changed setting reaches an existing control. ConfigSection,
    // however, takes effect only at the next CreateDatasets, where it is read.
    controle->MappingFileName = MappingFileName;
    controle->ConfigSection = ConfigSection;
    controle->IdLote = IdLote;
    controle->Versao = Versao;
    return *controle;
}

} // namespace cte
