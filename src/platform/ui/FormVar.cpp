/*
 * Forms come from a callback, are recorded in `FormList` with an owner, and are destroyed through
 * that owner, their variable or a scope. During construction `variableBeingFilled` tells the new
 * form which variable to enter itself in. Variables only watch their form, so one that dies by
 * another way leaves them empty.
 */
#include "platform/ui/FormVar.h"

#include "platform/core/Errors.h"
#include "platform/ui/ClassName.h"
#include "platform/ui/FormList.h"

namespace {

FormVarBase* variableBeingFilled = nullptr;

struct LibraryForms {
    QString name;
    const TComponent* library;
    std::vector<FormClass> classes;
};

std::vector<LibraryForms> registry;

std::vector<FormClass> ClassesOf(const QString& libraryName)
{
    std::vector<FormClass> classes;
    // The result is a copy, so `CreateForm` can run a constructor that changes the registry.
    for (const LibraryForms& library : registry)
        if (libraryName.isEmpty() || library.name == libraryName)
            classes.insert(classes.end(), library.classes.begin(), library.classes.end());
    return classes;
}

[[noreturn]] void RaiseNotOpen(const std::type_info& type)
{
    Raise(QString("A tela %1 não está aberta.").arg(ClassNameOf(type)));
}

} // namespace

TForm& NewForm(const std::function<TForm*()>& construct, TComponent& owner)
{
    TForm& form = *construct();
    // Looked up only after construction: the constructor may make more forms, and growing the
    // vector would leave an earlier reference dangling.
    FormList::Entry& entry = FormList::Instance().EntryOf(form);
    entry.owner = &owner;
    entry.onHeap = true;
    return form;
}

TComponent* FormOwner(const TForm& form)
{
    return FormList::Instance().EntryOf(form).owner.Get();
}

void FreeForms(const TComponent& owner)
{
    auto& entries = FormList::Instance().entries;
    const auto isOwned = [&](const FormList::Entry& entry) { return entry.owner == &owner; };
    // Each death may take other forms with it, so the list is searched anew.
    for (auto owned = entries.rend();
         (owned = std::find_if(entries.rbegin(), entries.rend(), isOwned)) != entries.rend();) {
        // With the owner cleared first, no later search finds this entry again, so the loop ends
        // even if it stays listed after `Free`.
        owned->owner = nullptr;
        owned->form->Free();
    }
}

TForm& FormVarBase::Make(const std::function<TForm*()>& construct, TComponent& owner)
{
    const Temporarily filling(variableBeingFilled, this);
    return NewForm(construct, owner);
}

void FormVarBase::Announce(TForm& made)
{
    // The first form to announce itself empties this, so another that its constructor makes with
    // `NewForm` cannot take its place in the variable.
    if (FormVarBase* variable = std::exchange(variableBeingFilled, nullptr))
        variable->Set(&made);
}

void FormVarBase::Set(TForm* value)
{
    form = value ? value->self : nullptr;
}

TForm& FormVarBase::Require(const std::type_info& type) const
{
    if (form.expired())
        RaiseNotOpen(type);
    return *form.lock();
}

void FormVarBase::Free()
{
    if (TForm* held = form.lock().get())
        held->Free();
    form.reset();
}

ScopedFormBase::ScopedFormBase(TForm& form) : form(&form) {}

ScopedFormBase::~ScopedFormBase()
{
    if (form)
        static_cast<TForm&>(*form).Free();
}

TForm& ScopedFormBase::Require(const std::type_info& type) const
{
    if (!form)
        RaiseNotOpen(type);
    return static_cast<TForm&>(*form);
}

void RegisterForms(const QString& libraryName, std::vector<FormClass> classes, TComponent& library)
{
    registry.push_back({libraryName, &library, std::move(classes)});
}

void UnloadForms(TComponent& library)
{
    FreeForms(library);
    // The creators run the library's code, so they must go before it is unloaded. Matching by
    // address removes every name registered for it.
    std::erase_if(registry, [&](const LibraryForms& forms) { return forms.library == &library; });
}

QStringList RegisteredForms(const QString& libraryName)
{
    QStringList names;
    for (const FormClass& formClass : ClassesOf(libraryName))
        names += formClass.name;
    names.removeDuplicates();
    return names;
}

TForm& CreateForm(const QString& className, const QString& libraryName)
{
    // The earliest registration wins when several libraries have the same class name.
    for (const FormClass& formClass : ClassesOf(libraryName))
        if (formClass.name.compare(className, Qt::CaseInsensitive) == 0)
            return formClass.create();
    Raise(QString("A tela %1 não está registrada.").arg(className));
}
