#pragma once
// The about box: program picture, name, version and version date, the maker
// with its addresses, and its web and mail address as link labels.

#include <QDialog>

class CLabel;

class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    CLabel* WebLabel() const { return m_pWeb; }
    CLabel* MailLabel() const { return m_pMail; }

private:
    CLabel* m_pWeb;
    CLabel* m_pMail;
};
