// The user's printing preference on the document-server console: whether the server prints, and on which of the
// company's printers. The first printer of the list stands for the server's default.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/U_eDoc.sql.h"

using sql = U_eDoc_sql;

// Leaves Q_UsuarioPreferencias in insert or edit state when it returns. The click and close-up
// handlers write to the row only in that state, and gravarPreferenciasImpressao posts it.
void TF_eDoc::carregarPreferenciasImpressao()
{
    ComboBoxImpressoras.SetItems(QStringList{});
    entidadeUsuario = SelectValue(sql::EntidadeUsuario, {{"USUARIO", UsuarioBanco().trimmed().toUpper()}});
    carregarPreferenciasUsuario();
    const bool semPreferencia = Q_UsuarioPreferencias.IsEmpty();
    if (semPreferencia)
        Q_UsuarioPreferencias.Append();
    else
        Q_UsuarioPreferencias.Edit();
    // The appended row is tested first, so its still empty fields are not read. A stored 0 ends
    // the same way: box unticked, printer list hidden.
    if (semPreferencia || Q_UsuarioPreferencias["UTILIZA_IMPRESSAO_EDOC"].AsInteger() == 0) {
        CheckUtilizaImpressaoEdoc.SetChecked(false);
        ComboBoxImpressoras.SetVisible(false);
        return;
    }
    CheckUtilizaImpressaoEdoc.SetChecked(true);
    // Called directly because the handler is what shows the printer list and fills it.
    CheckUtilizaImpressaoEdocClick();
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick()
{
    if (!Q_UsuarioPreferencias.Editing())
        return;
    if (CheckUtilizaImpressaoEdoc.Checked()) {
        ComboBoxImpressoras.SetVisible(true);
        Q_UsuarioPreferencias["UTILIZA_IMPRESSAO_EDOC"] = 1;
        carregarImpressorasEdoc(Q_Parametros.Active() ? Q_Parametros["IMPRESSORAS_EDOC"].AsString() : QString(),
                                Q_UsuarioPreferencias["IMPRESSORA"].AsString());
    } else {
        // Unticking leaves IMPRESSORA in the row as it was; the field is blanked when the
        // preference is saved.
        ComboBoxImpressoras.SetItems(QStringList{});
        ComboBoxImpressoras.SetVisible(false);
        Q_UsuarioPreferencias["UTILIZA_IMPRESSAO_EDOC"] = 0;
    }
}

// With "A; B;;C" the list becomes A, B, C, and a saved "B" selects index 1. A saved name that is
// not listed gives -1, which std::max raises to 0, the first printer. An empty list selects
// nothing.
void TF_eDoc::carregarImpressorasEdoc(const QString& impressoras, const QString& salva)
{
    QStringList lista;
    for (const QString& impressora : impressoras.split(';'))
        if (!impressora.trimmed().isEmpty())
            lista << impressora.trimmed();
    ComboBoxImpressoras.SetItems(lista);
    const int salvaNaLista = lista.indexOf(salva.trimmed());
    ComboBoxImpressoras.SetItemIndex(lista.isEmpty() ? -1 : std::max(salvaNaLista, 0));
}

void TF_eDoc::ComboBoxImpressorasCloseUp()
{
    if (Q_UsuarioPreferencias.Editing())
        Q_UsuarioPreferencias["IMPRESSORA"] = ComboBoxImpressoras.Text();
}

void TF_eDoc::gravarPreferenciasImpressao()
{
    // A user who is no employee has no entity to keep a preference under: a row without one would be nobody's.
    if (!Q_UsuarioPreferencias.Active() || entidadeUsuario.IsNull())
        return;
    if (!Q_UsuarioPreferencias.Editing()) {
        if (Q_UsuarioPreferencias.IsEmpty())
            Q_UsuarioPreferencias.Append();
        else
            Q_UsuarioPreferencias.Edit();
    }
    if (CheckUtilizaImpressaoEdoc.Checked()) {
        Q_UsuarioPreferencias["UTILIZA_IMPRESSAO_EDOC"] = 1;
        // An empty combo, as when the company lists no printers, keeps the printer already stored.
        if (!ComboBoxImpressoras.Text().isEmpty())
            Q_UsuarioPreferencias["IMPRESSORA"] = ComboBoxImpressoras.Text();
    } else {
        Q_UsuarioPreferencias["UTILIZA_IMPRESSAO_EDOC"] = 0;
        Q_UsuarioPreferencias["IMPRESSORA"] = "";
    }
    // Set on every save, since a row just appended has no owner yet.
    Q_UsuarioPreferencias["ID_ENTIDADE"] = entidadeUsuario;
    Q_UsuarioPreferencias.Post();
}

QString TF_eDoc::ImpressoraEdocSelecionada()
{
    // Index 0, the server's default, and -1, no selection, both give an empty name.
    if (!CheckUtilizaImpressaoEdoc.Checked() || ComboBoxImpressoras.ItemIndex() < 1)
        return {};
    return ComboBoxImpressoras.Text();
}
