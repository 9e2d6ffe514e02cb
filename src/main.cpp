#include "App.h"
#include "MyFunctions.h"
#include "wStart.h"

int main(int argc, char** argv)
{
    App app(argc, argv);
    app.setApplicationName(QStringLiteral("Quillnest"));
    app.setHooks({
        [] { Funcs = std::make_unique<MyFunctions>(); },
        [](const QString& enciphered) { return Funcs->DecryptF(enciphered); },
        [] { wStart::ImplicitInstance()->show(); },
    });
    return app.run();
}
