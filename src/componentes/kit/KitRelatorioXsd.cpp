#include "componentes/kit/KitRelatorioXsd.h"

#include "componentes/kit/KitXPath.h"
#include "platform/core/Errors.h"

int TKitRelatorioXsd::ContarDocumentos(const QString& xml) const
{
    return static_cast<int>(xml.count("<" + leiaute.Info + " "));
}

QString TKitRelatorioXsd::TrechoDocumento(int i, const QString& xml, bool comProtocolo, qsizetype* fim) const
{
    const QString abertura = "<" + leiaute.Info + " ";
    qsizetype inicio = -1;
    for (int n = 0; n <= i; ++n) {
        inicio = xml.indexOf(abertura, inicio + 1);
        if (inicio < 0)
            return {};
    }
    const QString fechamento = "</" + (comProtocolo ? leiaute.Protocolo : leiaute.Info) + ">";
    const qsizetype final = xml.indexOf(fechamento, inicio);
    if (final < 0)
        return {};
    if (fim)
        *fim = final + fechamento.size();
    return xml.mid(inicio, final + fechamento.size() - inicio);
}

QString TKitRelatorioXsd::Envelope(const QString& trecho, bool autorizado) const
{
    const QString raiz = "<" + leiaute.Raiz + " xmlns=\"" + leiaute.Namespace + "\">";
    if (autorizado)
        return raiz + "<" + leiaute.Documento + ">" + trecho + "</" + leiaute.Raiz + ">";
    return raiz + "<" + leiaute.Documento + ">" + trecho + "</" + leiaute.Documento + "></" + leiaute.Raiz + ">";
}

void TKitRelatorioXsd::CriarModais(const QString& mappingFile,
                                   const std::function<std::unique_ptr<TKitXsdFacade>()>& criar)
{
    modais.clear();
    documentoDoModal.clear();
    for (const TKitModalRelatorio& modal : leiaute.Modais) {
        std::unique_ptr<TKitXsdFacade> xsd = criar();
        xsd->SetConfigSection(modal.Secao);
        xsd->SetMappingFileName(mappingFile);
        xsd->CreateXSDDataset();
        modais.emplace_back(modal.Nome, std::move(xsd));
    }
}

TKitXsdFacade* TKitRelatorioXsd::Modal(const QString& nome) const
{
    for (const auto& [modal, xsd] : modais)
        if (modal == nome)
            return xsd.get();
    return nullptr;
}

void TKitRelatorioXsd::CarregarModais(const TKitXsdFacade& dados, const QStringList& documentos, int modaisAceitos)
{
    TKitXsdClientDataSet& principal = *dados.DsPrincipal();
    for (int i = 0; i < documentos.size() && i < principal.RecordCount(); ++i) {
        TKitXPath documento;
        try {
            documento.SetXml(documentos[i]);
        } catch (const Exception&) {
            leiaute.Falhar(leiaute.ConteudoInvalido.arg(i + 1));
        }
        if (!documento.SelectSingleNode("//*[local-name()=\"modal\"]"))
            leiaute.Falhar(leiaute.ModalAusente);
        const QString valor = documento.SelectedNode.Text().trimmed();
        bool numero = false;
        const int codigo = valor.toInt(&numero);
        if (!numero || codigo < 1 || codigo > modaisAceitos)
            leiaute.Falhar(leiaute.ModalNaoSuportado.arg(valor));
        if (!documento.SelectSingleNode("//*[local-name()=\"infModal\"]"))
            continue;
        const std::vector<XmlNode> filhos = documento.SelectedNode.Children();
        if (filhos.size() != 1)
            leiaute.Falhar(leiaute.ModaisDemais);
        const QString nome = filhos.front().LocalName();
        TKitXsdFacade* xsd = nullptr;
        for (int m = 0; m < modaisAceitos && m < static_cast<int>(modais.size()); ++m)
            if (modais[m].first == nome)
                xsd = modais[m].second.get();
        if (!xsd)
            leiaute.Falhar(leiaute.ModalNaoSuportado.arg(nome));
        CarregarDetalhe(nome, filhos.front().Xml(), dados, i);
    }
}

void TKitRelatorioXsd::CarregarDetalhe(const QString& nome, const QString& xml, const TKitXsdFacade& dados,
                                       int documento)
{
    TKitXsdFacade* xsd = Modal(nome);
    if (!xsd)
        Raise(QString("Dados de %1 não criados").arg(nome));
    TKitXsdClientDataSet& principal = *dados.DsPrincipal();
    const int antes = xsd->DsPrincipal()->RecordCount();
    xsd->LoadFromXMLContent(xml);
    const QString chave = principal.ValueAt(documento + 1, principal[leiaute.CampoMestreModal]).AsString();
    QStringList& ligacoes = documentoDoModal[nome];
    for (int linha = antes; linha < xsd->DsPrincipal()->RecordCount(); ++linha)
        ligacoes << chave;
}

TKitReportDataSet& TKitRelatorioXsd::CopiarDataSet(const TKitXsdClientDataSet& origem, const QString& nome)
{
    auto& copia = *tabelas.emplace_back(std::make_unique<TKitReportDataSet>(nome));
    copias.insert(&origem, &copia);
    const std::vector<TField*>& campos = origem.Fields();
    for (const TField* campo : campos)
        copia.AddField(campo->FieldName(), std::max(campo->Size(), 255));
    // A detail shows only its master's rows: every row is read past that range.
    auto& leitura = const_cast<TKitXsdClientDataSet&>(origem);
    TDataSource* mestre = leitura.MasterSource();
    leitura.SetMasterSource(nullptr);
    const int linhas = leitura.RecordCount();
    for (int linha = 1; linha <= linhas; ++linha) {
        copia.Append();
        for (const TField* campo : campos)
            copia.Set(campo->FieldName(), leitura.ValueAt(linha, *campo).AsString());
    }
    leitura.SetMasterSource(mestre);
    return copia;
}

void TKitRelatorioXsd::Copiar(TKitXsdFacade& dados)
{
    tabelas.clear();
    copias.clear();
    const auto ligar = [&](const TKitXsdClientDataSet& origem) {
        if (const TKitXsdClientDataSet* mestre = origem.Master(); mestre && copias.contains(mestre))
            copias[&origem]->LinkTo(*copias[mestre], origem.IndexFieldNames(), origem.MasterFields());
    };
    for (const auto& dataSet : dados.DataSetList())
        CopiarDataSet(*dataSet, dataSet->Name);
    for (const auto& dataSet : dados.DataSetList())
        ligar(*dataSet);

    TKitReportDataSet& documentos = Documentos();
    const QString ligacao = leiaute.LigacaoModal + documentos.Name();
    for (const auto& [nome, xsd] : modais) {
        for (const auto& dataSet : xsd->DataSetList())
            CopiarDataSet(*dataSet, PorNome(dataSet->Name) ? dataSet->Name + "_" + nome : dataSet->Name);
        for (const auto& dataSet : xsd->DataSetList())
            ligar(*dataSet);
        TKitReportDataSet& principal = *copias[xsd->DsPrincipal()];
        principal.AddField(ligacao);
        const QStringList& ligacoes = documentoDoModal.value(nome);
        for (int linha = 0; linha < principal.RecordCount() && linha < ligacoes.size(); ++linha)
            principal.SetValue(linha, ligacao, ligacoes[linha]);
        principal.LinkTo(documentos, ligacao, leiaute.CampoMestreModal);
    }
}

TKitReportDataSet& TKitRelatorioXsd::Adicionar(const QString& nome, const QStringList& campos, const QString& ligacao)
{
    auto& tabela = *tabelas.emplace_back(std::make_unique<TKitReportDataSet>(nome));
    tabela.AddField("HANDLE");
    tabela.AddField(ligacao);
    for (const QString& campo : campos)
        tabela.AddField(campo);
    tabela.LinkTo(Documentos(), ligacao, leiaute.CampoMestreModal);
    return tabela;
}

TKitReportDataSet* TKitRelatorioXsd::PorNome(const QString& nome) const
{
    for (const auto& tabela : tabelas)
        if (tabela->Name().compare(nome, Qt::CaseInsensitive) == 0)
            return tabela.get();
    return nullptr;
}

QList<TKitReportDataSet*> TKitRelatorioXsd::Fontes() const
{
    QList<TKitReportDataSet*> fontes;
    for (const auto& tabela : tabelas)
        fontes << tabela.get();
    return fontes;
}

QList<int> TKitRelatorioXsd::LinhasDe(const TKitReportDataSet& detalhe, int linhaMestre)
{
    const TKitReportDataSet* mestre = detalhe.Master();
    if (!mestre)
        return {};
    return detalhe.RowsWithKey(mestre->Value(linhaMestre, detalhe.MasterField()));
}

void TKitRelatorioXsd::Liberar()
{
    tabelas.clear();
    copias.clear();
    modais.clear();
    documentoDoModal.clear();
}
