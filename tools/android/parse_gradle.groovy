// Parses each Gradle script as Groovy (syntax and structure, no class resolution: Gradle's own
// classes are not here). A script that Gradle could not read fails with its file and line.
import org.codehaus.groovy.control.CompilationUnit
import org.codehaus.groovy.control.Phases
import org.codehaus.groovy.control.CompilationFailedException

def failed = false
args.each { path ->
    try {
        def unit = new CompilationUnit()
        unit.addSource(new File(path))
        unit.compile(Phases.CONVERSION)
        println "parsed ${path}"
    } catch (CompilationFailedException e) {
        System.err.println(e.message)
        failed = true
    }
}
System.exit(failed ? 1 : 0)
