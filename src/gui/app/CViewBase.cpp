/*
 * Default view behaviour: the hooks do nothing, no command is claimed, and ReturnToMain sends the
 * application to the selection view.
 */
#include "gui/app/CViewBase.h"

#include "gui/app/CKorvanexApp.h"

CViewBase::CViewBase(QWidget* parent)
    : QWidget(parent)
{
}

void CViewBase::OnInitialUpdate()
{
}

void CViewBase::OnShowView()
{
}

void CViewBase::ReturnToMain()
{
    // Without an application instance nothing happens.
    if (CKorvanexApp* app = CKorvanexApp::Instance())
        app->SwitchView(ViewType::Auswahl, FormatWindowTitle(QStringLiteral("Auswahl")));
}

void CViewBase::CommitPendingEdit()
{
}

bool CViewBase::UpdateCommand(CommandId, CommandState&)
{
    return false;
}

void CViewBase::RunCommand(CommandId)
{
}
