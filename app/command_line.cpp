#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace vantrosel {

namespace {

// Qt's own options with a value (QCoreApplication, QGuiApplication, QApplication, xcb), and
// those without: accepted so that they reach QApplication, which takes them out of argv.
constexpr const char* kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "session",
                                               "display",
                                               "geometry",
                                               "title",
                                               "icon",
                                               "name",
                                               "visual",
                                               "style",
                                               "stylesheet",
                                               "qmljsdebugger"};
// Of those, the ones Qt also reads as one word "-name=value"; the others it only reads with
// the value as the next argument.
constexpr const char* kQtOptionsWithJoinedValue[] = {"style", "stylesheet", "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb",
                                    "dograb",  "sync",        "qdevel",      "qdebug"};

const QString kProgram = QStringLiteral("vantrosel");

// Where the profile file lies, as this system's build finds it.
#ifdef _WIN32
constexpr const char* kProfilePlaces =
    "  installiert (unter Programme):  %APPDATA%\\Vantrosel\\vantrosel.INI\n"
    "  sonst:                          neben dem Programm\n"
    "Gibt es sie noch nicht, wird vantrosel.INI aus dem Windows-Verzeichnis beim\n"
    "Start dorthin kopiert; die alte Datei bleibt unverändert.\n";
#else
constexpr const char* kProfilePlaces =
    "  installiert (etwa /usr/bin):  ~/.local/share/Vantrosel/vantrosel.INI\n"
    "                                ($XDG_DATA_HOME/Vantrosel/)\n"
    "  sonst:                        neben dem Programm\n"
    "Gibt es sie noch nicht, wird ~/.config/vantrosel.INI ($XDG_CONFIG_HOME) beim\n"
    "Start dorthin kopiert; die alte Datei bleibt unverändert.\n";
#endif

// Qt's options that this system's build has: Windows has one platform and no X display.
#ifdef _WIN32
constexpr const char* kQtOptionsHelp =
    "Dazu gelten die Optionen von Qt, etwa -style Fusion, -reverse.\n";
#else
constexpr const char* kQtOptionsHelp =
    "Dazu gelten die Optionen von Qt, etwa -platform xcb, -style Fusion,\n"
    "-display :0. Mehr in „man vantrosel“.\n";
#endif

QString HelpText() {
  return QStringLiteral(
             "Aufruf: vantrosel [Optionen]\n"
             "\n"
             "Vantrosel berechnet für die Wasserrettung, wie weit etwas im Fluss Treibendes\n"
             "seit der Sichtung abgetrieben ist und welchen Flusskilometer es erreicht hat.\n"
             "Die Eingaben lassen sich als benannte Profile speichern und laden.\n"
             "\n"
             "Tasten im Hauptfenster, in Ankunft und in Strömung messen:\n"
             "  Strg+P   Drucken\n"
             "  Strg+O   Profil laden\n"
             "  Strg+S   Profil speichern\n"
             "  Strg+Q   nach Hause (beendet das Programm)\n"
             "  Strg+T   Ankunft bei km (wann es einen Flusskilometer erreicht)\n"
             "  Strg+M   Strömung messen (mit der Stoppuhr am Ufer)\n"
             "\n"
             "Profildatei vantrosel.INI:\n") +
         QString::fromUtf8(kProfilePlaces) +
         QStringLiteral(
             "\n"
             "Optionen:\n"
             "  -h, --help       diese Hilfe zeigen und beenden\n"
             "  -v, --version    Name und Version zeigen und beenden\n"
             "\n") +
         QString::fromUtf8(kQtOptionsHelp);
}

QString Refusal(const QString& what) {
  return kProgram + QStringLiteral(": ") + what +
         QStringLiteral("\n„vantrosel --help“ zeigt die Optionen.\n");
}

// The parser's own messages are English (no translation is loaded before the toolkit
// starts); the option they name is taken out and put into a German sentence.
QString GermanParserError(const QString& english) {
  static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
  const QString option = quoted.match(english).captured(1);
  if (english.startsWith(QLatin1String("Missing value")))
    return Refusal(QStringLiteral("zur Option „%1“ fehlt der Wert").arg(option));
  if (english.startsWith(QLatin1String("Unexpected value")))
    return Refusal(QStringLiteral("die Option „%1“ nimmt keinen Wert").arg(option));
  return Refusal(QStringLiteral("fehlerhafter Aufruf (%1)").arg(english));
}

// "--name" and "-name" without their dashes.
QString BareName(QString typed) {
  while (typed.startsWith(QLatin1Char('-'))) typed.remove(0, 1);
  return typed;
}

// The option as the user wrote it ("-x" or "--x"), without a value after "=".
QString AsTyped(const QStringList& arguments, const QString& name) {
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(QLatin1Char('-'))) continue;
    const QString typed = argument.section(QLatin1Char('='), 0, 0);
    if (BareName(typed) == name) return typed;
  }
  return QStringLiteral("--") + name;
}

// A Qt option written "-platform=xcb", which Qt would not see: the name as typed, or empty.
QString QtOptionWithJoinedValue(const QStringList& arguments) {
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(QLatin1Char('-')) || !argument.contains(QLatin1Char('='))) continue;
    const QString typed = argument.section(QLatin1Char('='), 0, 0);
    const QString bare = BareName(typed);
    const auto named = [&bare](const char* name) { return bare == QLatin1String(name); };
    if (std::any_of(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), named) &&
        std::none_of(std::begin(kQtOptionsWithJoinedValue), std::end(kQtOptionsWithJoinedValue),
                     named))
      return typed;
  }
  return {};
}

}  // namespace

QString VersionText() {
  return kProgram + QLatin1Char(' ') + QStringLiteral(VANTROSEL_VERSION) + QLatin1Char('\n');
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's options are single-dash words (-platform); "-hv" is not read as two letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kQtOptionsWithValue)
    parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("x")));
  for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

  CommandLine result;
  if (const QString joined = QtOptionWithJoinedValue(arguments); !joined.isEmpty()) {
    result.action = CommandLineAction::kRefuse;
    result.text =
        Refusal(QStringLiteral("die Option „%1“ nimmt ihren Wert als eigenes Argument („%1 WERT“)")
                    .arg(joined));
    return result;
  }
  if (!parser.parse(arguments)) {
    result.action = CommandLineAction::kRefuse;
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      result.text = Refusal(
          QStringLiteral("unbekannte Option „%1“").arg(AsTyped(arguments, unknown.first())));
    } else {
      result.text = GermanParserError(parser.errorText());
    }
    return result;
  }
  // A stray argument is refused before --help or --version answer, as an unknown option is.
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLineAction::kRefuse;
    result.text = Refusal(QStringLiteral("unerwartetes Argument „%1“ (das Programm nimmt keine)")
                              .arg(parser.positionalArguments().first()));
    return result;
  }
  if (parser.isSet(help)) {
    result.action = CommandLineAction::kShowHelp;
    result.text = HelpText();
  } else if (parser.isSet(version)) {
    result.action = CommandLineAction::kShowVersion;
    result.text = VersionText();
  }
  result.platformGiven = parser.isSet(QStringLiteral("platform"));
  if (parser.isSet(QStringLiteral("display")))
    result.displayGiven = parser.value(QStringLiteral("display"));
  return result;
}

}  // namespace vantrosel
