// The dialog in which the user reviews an e-mail notification before it is queued: one recipient row for each entity
// with its addresses, the sender, the subject and message with the entities' template variables, and the files.
#pragma once

#include "finance/receivables/boletos/Notificacao.h"
#include "finance/receivables/boletos/U_Notify.sql.h"
#include "frame/Frame.h"
#include "platform/data/MemoryTable.h"

#include <map>

class TF_Notify : public TF_Single_Form5 {
    using sql = U_Notify_sql;

public:
    TF_Notify();

    void FormShow() override;

    /// Prepares the dialog for the entities of a notification process; `ListaEntidade` are the template variables
    /// of each entity.
    void gerenciarNotificacoes(int idTipoProcesso, const QString& tabela, const std::vector<TEntidade>& ListaEntidade,
                               const Variant& vCodigoEmpresa, bool vExibiListaAnexos);
    /// Refuses a file name already attached.
    bool adicionarAnexo(const TAnexo& anexo, qint64 idEntidade);
    void removerAnexo(const QString& arquivo);

    TQuery Q_Remetente{this, sql::Q_Remetente};
    TMemoryTable Q_Destinatario{this,
                                {{"SELECIONADO", FieldType::Integer},
                                 {"ID_ENTIDADE", FieldType::Integer},
                                 {"CODIGO_CLIENTE", FieldType::Integer},
                                 {"RAZAO_SOCIAL", FieldType::String},
                                 {"EMAIL", FieldType::String}}};
    TMemoryTable Q_Anexos{this, {{"ARQUIVO", FieldType::String}, {"TAMANHO", FieldType::String}}};

    TDBGrid grdDestinatario{this, Q_Destinatario, {.lines = 6}};
    TToolButton btnEmailDestinatario{this, "", Icon::Search, {.hint = "Acrescenta um e-mail da entidade"}};
    TButton b_SelecionarTodos{this, "Selecionar Todos"};
    TButton b_DesmarcarTodos{this, "Desmarcar Todos"};
    TButton b_InverterSelecao{this, "Inverter Seleção"};
    TLookupCombo cbRemetente{this, {Q_Remetente, "REMETENTE_DEFAULT", "REMETENTE_DEFAULT"}, {.chars = 40}};
    TEdit edtAssunto{this, {.column = "TALVO.NOTIFICACAO.ASSUNTO", .stretch = true}};
    TSpeedButton btnLocalizarAssunto{this, Icon::Search, {.hint = "Escolhe um texto padrão"}};
    TMemo meMensagens{this, {.column = "TALVO.NOTIFICACAO.MENSAGEM", .lines = 10}};
    TPanel pnlAnexos{this};
    TDBGrid lvAnexos{this, Q_Anexos, {.lines = 4}};
    TButton btnAnexarArquivo{this, "Anexar"};
    TButton btnRemoverAnexo{this, "Remover"};
    TSpeedButton btnEnviar{this, "&Enviar", Icon::Send, {.hint = "Gera as notificações dos destinatários marcados"}};

    int idProcesso = 0;
    Variant codigoEmpresa;
    QString vTabela;

private:
    void Arrange();
    void alimentarGridDestinatario(const std::vector<TEntidade>& lista);
    std::vector<TNotificacoes> alimentarListaNotificacoes();
    void GravaEmailsEntidade(const std::vector<TNotificacoes>& lista);
    void btnEnviarClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void btnEmailDestinatarioClick();
    void btnLocalizarAssuntoClick();
    void btnAnexarArquivoClick();
    void btnRemoverAnexoClick();
    void lvAnexosDblClick();
    void Marca(const std::function<int(int)>& marca);
    /// The e-mail type of the process: "FI" for boletos, "CP" for purchasing, otherwise "PE".
    QString TipoEmail() const;

    std::vector<TAnexo> listaAnexos;
    std::map<QString, TEntidade> ListaEntidades;
};

inline FormVar<TF_Notify> F_Notify;
